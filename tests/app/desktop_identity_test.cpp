#include "app/desktop_identity.h"
#include "platform/program_identity.h"
#include "tests/support/qt_application.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace brelko {
namespace {

void savePicture(const QString& path, int size) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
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
    } cases[] = {
        {"run folder", {"/bin/icons/%1.png"}, {32, 64}, {32, 64}},
        {"installed", {themeFile}, {48, 256}, {48, 256}},
        {"another program's icon in the theme", {"/share/icons/hicolor/%1x%1/apps/other.png"}, {48}, {}},
        {"nothing", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir prefix;
        for (const QString& picture : c.pictures) {
            for (const int size : c.sizes) {
                savePicture(prefix.path() + picture.arg(size), size);
            }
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

} // namespace
} // namespace brelko
