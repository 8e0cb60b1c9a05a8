#include "desktop/app/settings_notices.h"
#include "desktop/qt/qsettings_text_store.h"
#include "settings/stored_settings.h"
#include "tests/support/qt_application.h"
#include "tests/support/settings_home.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace brelko {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(test::settingsHome().toStdString()) / "Orvantis";
const fs::path kFile = kFolder / "Brelko50.conf";

std::vector<QMessageBox*> visibleBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
            boxes.push_back(box);
        }
    }
    return boxes;
}

// A folder in the settings file's place: no user can read or replace it, the super-user neither.
class SettingsNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::application();
        fs::remove_all(kFolder);
        fs::create_directories(kFile);
    }
    void TearDown() override {
        for (QMessageBox* box : visibleBoxes()) {
            box->close();
        }
        QCoreApplication::processEvents();
        fs::remove_all(kFolder);
    }
};

// The store's first trouble comes while the handheld is parked off the screens: the box waits for it,
// then shows once over it, naming the file; later troubles add no box.
TEST_F(SettingsNoticesTest, OneBoxOverTheHandheldOnceItIsOnAScreen) {
    QWidget handheld;
    handheld.setGeometry(-5000, -5000, 200, 100);
    handheld.show();
    QSettingsTextStore store;
    SettingsNotices notices(store);
    notices.showOver(&handheld);
    store.open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(visibleBoxes().empty()) << "a box while the handheld is parked";

    handheld.move(20, 20);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const std::vector<QMessageBox*> boxes = visibleBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes.front()->parentWidget(), &handheld);
    EXPECT_TRUE(boxes.front()->text().contains(QString::fromStdString(kFile.string())))
        << boxes.front()->text().toStdString();

    EXPECT_FALSE(store.write(setting::HiScoreA.key, "120"));
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleBoxes().size(), 1U);
    store.close();
}

// A value a failed save left unsaved is saved again a few seconds later, once the file can be written.
TEST_F(SettingsNoticesTest, AFailedSaveIsTriedAgainUntilItGoesThrough) {
    QSettingsTextStore store;
    SettingsNotices notices(store);
    store.open();
    EXPECT_FALSE(store.write(setting::HiScoreA.key, "120"));
    fs::remove(kFile);
    QElapsedTimer waited;
    waited.start();
    while (!store.unsavedNames().empty() && waited.elapsed() < 15000) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    EXPECT_TRUE(store.unsavedNames().empty());
    std::ifstream saved(kFile);
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "[General]\nHiScore1=120\n");
    store.close();
}

} // namespace
} // namespace brelko
