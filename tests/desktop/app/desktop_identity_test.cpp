#include "desktop/app/desktop_identity.h"
#include "platform/program_identity.h"
#include "tests/support/qt_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace brelko {
namespace {

void savePicture(const QString& path, int size, QColor colour = Qt::red) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "png"));
}

void saveDamaged(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture at all");
}

// The icon beside the executable of the run folder, and the one an installation put into the icon theme
// below its prefix, wherever that prefix is.
TEST(ProgramIcon, ComesFromTheRunFolderOrTheInstalledIconTheme) {
    test::application();
    const QString themeFile = QStringLiteral("/share/icons/hicolor/%1x%1/apps/") + kDesktopId + ".png";
    const struct {
        const char* what;
        std::vector<QString> pictures; // below the prefix, %1 the size
        std::vector<int> sizes;
        std::vector<int> expected;
        std::vector<QString> damaged = {};
    } cases[] = {
        {"run folder", {"/bin/icons/%1.png"}, {32, 64}, {32, 64}},
        {"installed", {themeFile}, {48, 256}, {48, 256}},
        {"another program's icon in the theme", {"/share/icons/hicolor/%1x%1/apps/other.png"}, {48}, {}},
        {"nothing", {}, {}, {}},
        {"damaged run folder files", {themeFile}, {48}, {48}, {"/bin/icons/16.png", "/bin/icons/32.png"}},
        {"one damaged size", {"/bin/icons/%1.png"}, {24, 64}, {24, 64}, {"/bin/icons/32.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir prefix;
        for (const QString& picture : c.pictures) {
            for (const int size : c.sizes) {
                savePicture(prefix.path() + picture.arg(size), size);
            }
        }
        for (const QString& damaged : c.damaged) {
            saveDamaged(prefix.path() + damaged);
        }
        ASSERT_TRUE(QDir().mkpath(prefix.path() + "/bin"));
        const QIcon icon = programIcon(prefix.path() + "/bin");
        std::vector<int> sizes;
        for (const QSize& size : icon.availableSizes()) {
            sizes.push_back(size.width());
        }
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, c.expected);
    }
}

// Each size is read from its file when asked for: the smallest file at least as large, made smaller to
// fit, or the largest file when none is.
TEST(ProgramIcon, APixmapComesFromTheFileOfTheNearestLargerSize) {
    test::application();
    QTemporaryDir prefix;
    const struct {
        int side;
        QColor colour;
    } files[] = {{16, Qt::red}, {32, Qt::green}, {128, Qt::blue}};
    for (const auto& file : files) {
        savePicture(prefix.path() + QStringLiteral("/bin/icons/%1.png").arg(file.side), file.side,
                    file.colour);
    }
    const QIcon icon = programIcon(prefix.path() + "/bin");
    const struct {
        int asked;
        int side;
        QColor colour;
    } cases[] = {{16, 16, Qt::red},    {20, 20, Qt::green},  {32, 32, Qt::green}, {48, 48, Qt::blue},
                 {128, 128, Qt::blue}, {300, 128, Qt::blue}, {8, 8, Qt::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const QImage picture = icon.pixmap(QSize(c.asked, c.asked), 1.0).toImage();
        EXPECT_EQ(picture.size(), QSize(c.side, c.side));
        EXPECT_EQ(QColor(picture.pixel(c.side / 2, c.side / 2)), c.colour);
    }
}

} // namespace
} // namespace brelko
