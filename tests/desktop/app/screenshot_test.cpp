#include "desktop/app/screenshot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brelko {
namespace {

const QString kHome = QStringLiteral("/home/ada");

// A user-dirs.dirs with the given text in a folder of its own; returns that folder.
QString configWith(const QTemporaryDir& dir, const QByteArray& text) {
    QFile file(dir.filePath("user-dirs.dirs"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return dir.path();
}

TEST(PicturesFolder, IsWhatUserDirsNamesElseThePicturesFolderAtHome) {
    const struct {
        const char* text;
        QString folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", kHome + "/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/shots\"  \n", "/srv/shots"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", kHome},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Pics\"\r\n", kHome + "/My \"Best\" Pics"},
        {"XDG_PICTURES_DIR=\"$HOME/one\"\nXDG_PICTURES_DIR=\"$HOME/two\"\n", kHome + "/two"},
        {"XDG_PICTURES_DIR=\"$HOME/a/../b/\"\n", kHome + "/b"},
        // A value the format does not allow names no folder; no command or variable is ever run.
        {"XDG_PICTURES_DIR=\"Pictures\"\n", kHome + "/Pictures"},
        {"XDG_PICTURES_DIR=\"$(touch /tmp/x)\"\n", kHome + "/Pictures"},
        {"XDG_PICTURES_DIR=\"${XDG_DATA_HOME}/p\"\n", kHome + "/Pictures"},
        {"XDG_PICTURES_DIR=$HOME/unquoted\n", kHome + "/Pictures"},
        {"#XDG_PICTURES_DIR=\"$HOME/off\"\n", kHome + "/Pictures"},
        {"", kHome + "/Pictures"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        EXPECT_EQ(picturesFolder(kHome, configWith(dir, c.text)), c.folder) << c.text;
    }
    QTemporaryDir none;
    EXPECT_EQ(picturesFolder(kHome, none.path()), kHome + "/Pictures");
}

QImage picture() {
    QImage image(30, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 5; y < 15; ++y) {
        for (int x = 5; x < 25; ++x) {
            image.setPixel(x, y, qRgba(200, 40, 10, 255));
        }
    }
    return image;
}

const QDateTime kTaken(QDate(2026, 12, 31), QTime(10, 42, 5));

TEST(SaveScreenshot, WritesThePictureAsANewPngNamedForTheTimeInAFolderItMakes) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Pictures/deeper");
    const ScreenshotResult saved = saveScreenshot(picture(), folder, kTaken);
    ASSERT_TRUE(saved.error.isEmpty()) << saved.error.toStdString();
    EXPECT_EQ(saved.path, folder + "/Brelko 2026-12-31 10-42-05.png");
    QFile file(saved.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG"));
    const QImage read(saved.path);
    EXPECT_EQ(read.size(), QSize(30, 20));
    EXPECT_EQ(qAlpha(read.pixel(0, 0)), 0);
    EXPECT_EQ(read.pixel(10, 10), qRgba(200, 40, 10, 255));
}

// Two screenshots in one second, and a link planted at the next name: nothing there is replaced or
// written through.
TEST(SaveScreenshot, NeverReplacesAFileOrFollowsALinkAtItsName) {
    QTemporaryDir dir;
    QFile taken(dir.filePath("Brelko 2026-12-31 10-42-05.png"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    const QString target = dir.filePath("elsewhere");
    ASSERT_TRUE(QFile::link(target, dir.filePath("Brelko 2026-12-31 10-42-05 (2).png")));

    const ScreenshotResult saved = saveScreenshot(picture(), dir.path(), kTaken);
    EXPECT_EQ(saved.path, dir.filePath("Brelko 2026-12-31 10-42-05 (3).png"));
    EXPECT_EQ(QImage(saved.path).size(), QSize(30, 20));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), "mine");
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(SaveScreenshot, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("Pictures"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ScreenshotResult saved = saveScreenshot(picture(), dir.filePath("Pictures"), kTaken);
    EXPECT_TRUE(saved.path.isEmpty());
    EXPECT_TRUE(saved.error.contains(dir.filePath("Pictures"))) << saved.error.toStdString();
}

} // namespace
} // namespace brelko
