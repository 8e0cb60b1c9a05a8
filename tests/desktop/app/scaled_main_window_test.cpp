#include "desktop/app/main_window.h"
#include "display/layout_bounds.h"
#include "tests/desktop/app/skin_test.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A 30 x 20 skin keyed on magenta, windowed: a grey body (5..24, 5..14) and the GAME A indicator.
// The union of the rectangles the window paints.
class PaintRecorder : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

// The main window at a scale factor of 2, set before the application starts.
class ScaledMainWindowTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_SCALE_FACTOR", "2");
        makeSkin(test::TestSkin(30, 20)
                     .set("VideoMode", "TranspColor", "$00ff00ff")
                     .image(1, {0, 0, 30, 20}, "body.png")
                     .image(18, {10, 8, 6, 4}, "game_a.png")
                     .picture("Skin/body.png", {30, 20}, QColor(255, 0, 255), QRect(5, 5, 20, 10), Qt::gray)
                     .picture("Skin/game_a.png", {6, 4}, Qt::black));
    }

    void SetUp() override {
        SkinTest::SetUp();
        program = programStartingIn(true);
        mainWindow = std::make_unique<MainWindow>(*program);
        mainWindow->centre();
        mainWindow->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        mainWindow.reset();
        program.reset();
        SkinTest::TearDown();
    }

    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> mainWindow;
};

TEST_F(ScaledMainWindowTest, TheWindowIsPaintedInDevicePixelsAtTwiceTheSkinsSize) {
    program->handheld.setMode(ModeAllSegments);
    ASSERT_EQ(mainWindow->devicePixelRatioF(), 2);
    EXPECT_EQ(mainWindow->size(), QSize(30, 20));
    const QImage grab = mainWindow->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(grab.size(), QSize(60, 40));
    EXPECT_EQ(grab.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(grab.pixelColor(9, 9).alpha(), 0);
    // The body's outermost device pixels are opaque grey (within the rounding of blending): no
    // half-clear, dark or magenta edge.
    for (const QPoint edge : {QPoint(10, 10), QPoint(49, 29)}) {
        const QColor colour = grab.pixelColor(edge);
        EXPECT_EQ(colour.alpha(), 255);
        EXPECT_NEAR(colour.red(), 160, 2);
        EXPECT_NEAR(colour.green(), 160, 2);
        EXPECT_NEAR(colour.blue(), 164, 2);
    }
    EXPECT_EQ(grab.pixelColor(50, 30).alpha(), 0);
    // The lit indicator at twice its place.
    EXPECT_EQ(grab.pixelColor(21, 17), QColor(Qt::black));
    EXPECT_EQ(grab.pixelColor(30, 22), QColor(Qt::black));
}

TEST_F(ScaledMainWindowTest, ASegmentChangeRepaintsOnlyAroundItsRectangle) {
    PaintRecorder recorder;
    mainWindow->installEventFilter(&recorder);
    program->face.setVisible(ImageId::im_panel_game_a, true);
    QCoreApplication::processEvents();
    mainWindow->removeEventFilter(&recorder);
    ASSERT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE(QRect(8, 6, 10, 8).contains(recorder.painted.boundingRect()))
        << recorder.painted.boundingRect().x();
    EXPECT_TRUE(recorder.painted.boundingRect().contains(QRect(10, 8, 6, 4)));
}

// A game area of 4096 x 4096 on a desktop at a factor of 2: at its own size the window would take
// 8192 x 8192 device pixels, twice what an 8K screen shows.
class LargeScaledSkinTest : public test::SkinTest {
protected:
    static void SetUpTestSuite() {
        qputenv("QT_SCALE_FACTOR", "2");
        makeSkin(test::TestSkin(4096, 4096)
                     .image(1, {0, 0, 16, 16}, "body.png")
                     .picture("Skin/body.png", {16, 16}, Qt::gray));
    }
};

TEST_F(LargeScaledSkinTest, TheWindowStaysWithinTheLargestWindowInDevicePixelsAtEveryZoom) {
    auto program = programStartingIn(true);
    MainWindow window(*program);
    for (const double zoom : {1.0, 3.0}) {
        SkinLayout layout{4096, 4096};
        layout.zoomFactor = zoom;
        window.applyLayout(layout);
        window.show();
        QCoreApplication::processEvents();
        const QSize device = window.size() * window.devicePixelRatioF();
        EXPECT_LE(std::max(device.width(), device.height()), kMaxDeviceSide) << zoom;
        EXPECT_LE(std::int64_t{device.width()} * device.height(), kMaxDevicePixels) << zoom;
        // Still the largest window within the bounds, square as the face is.
        EXPECT_GE(std::int64_t{device.width() + 4} * (device.height() + 4), kMaxDevicePixels) << zoom;
        EXPECT_EQ(device.width(), device.height()) << zoom;
        EXPECT_FALSE(window.grab().isNull()) << zoom;
    }
}

} // namespace
} // namespace brelko
