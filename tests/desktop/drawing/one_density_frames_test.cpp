#include "desktop/app/main_window.h"
#include "tests/desktop/app/skin_test.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <memory>

namespace brelko {
namespace {

// A 48 x 32 skin with 1x pictures only, drawn with soft edges so that every way of scaling shows: a
// rounded body with a gradient on magenta, an indicator with its own alpha and a miss mark as a bitmap
// keyed on its bottom-left white.
void drawPictures(const QString& folder) {
    QImage body(48, 32, QImage::Format_RGB32);
    body.fill(QColor(255, 0, 255));
    {
        QPainter painter(&body);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(0, 4, 0, 28);
        gradient.setColorAt(0, QColor(200, 190, 170));
        gradient.setColorAt(1, QColor(90, 80, 70));
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(3.5, 3.5, 41, 25), 9, 9);
        painter.fillPath(rounded, gradient);
        painter.setPen(QPen(QColor(20, 20, 30), 1.3));
        painter.drawLine(QPointF(8, 12.5), QPointF(40, 19.5));
    }
    ASSERT_TRUE(body.save(folder + "/Skin/body.png"));

    QImage indicator(10, 6, QImage::Format_ARGB32);
    indicator.fill(Qt::transparent);
    {
        QPainter painter(&indicator);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(10, 10, 10));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(0.5, 0.5, 9, 5));
    }
    ASSERT_TRUE(indicator.save(folder + "/Skin/game_a.png"));

    QImage miss(6, 6, QImage::Format_RGB32);
    miss.fill(Qt::white);
    for (int i = 0; i < 5; ++i) {
        miss.setPixel(i + 1, i, qRgb(0, 0, 0));
    }
    ASSERT_TRUE(miss.save(folder + "/Skin/miss.bmp"));
}

struct Frame {
    const char* name;
    bool windowed;
    int zoom;
};

// The frames the program drew for this skin before pictures of higher density came: each size's
// window picture and the window's shape, kept beside this test.
const Frame kFrames[] = {
    {"windowed_100", true, 100}, {"windowed_150", true, 150},  {"windowed_200", true, 200},
    {"windowed_300", true, 300}, {"fullscreen_fit", false, 0},
};

QString framePath(const Frame& frame, const char* kind) {
    return QStringLiteral(BRELKO_FRAMES_DIR "/%1_%2.png").arg(frame.name, kind);
}

class OneDensityFramesTest : public test::SkinTest, public testing::WithParamInterface<Frame> {
protected:
    static void SetUpTestSuite() {
        makeSkin(test::TestSkin(48, 32)
                     .set("VideoMode", "TranspColor", "$00ff00ff")
                     .set("Fullscreen", "BgColor", "$00304050")
                     .image(1, {0, 0, 48, 32}, "body.png")
                     .image(18, {8, 6, 10, 6}, "game_a.png")
                     .image(20, {30, 8, 6, 6}, "miss.bmp"));
        drawPictures(skinDir->path());
    }
};

TEST_P(OneDensityFramesTest, ASkinOfOneDensityDrawsAsBefore) {
    const Frame& frame = GetParam();
    std::unique_ptr<Program> program = programStartingIn(frame.windowed);
    program->textStore.open();
    program->settings.write(frame.windowed ? setting::WindowZoom : setting::FullscreenZoom, frame.zoom);
    program->textStore.close();
    MainWindow window(*program);
    window.centre();
    window.show();
    program->handheld.setMode(ModeAllSegments);
    QCoreApplication::processEvents();

    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shape(window.size(), QImage::Format_Mono);
    shape.fill(0);
    {
        QPainter painter(&shape);
        painter.setClipRegion(window.mask().isEmpty() ? QRegion(window.rect()) : window.mask());
        painter.fillRect(window.rect(), Qt::color1);
    }

    const QImage expectedPicture(framePath(frame, "picture"));
    const QImage expectedShape(framePath(frame, "shape"));
    ASSERT_FALSE(expectedPicture.isNull()) << framePath(frame, "picture").toStdString();
    ASSERT_FALSE(expectedShape.isNull()) << framePath(frame, "shape").toStdString();
    EXPECT_EQ(picture, expectedPicture.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(shape.convertToFormat(QImage::Format_RGB32),
              expectedShape.convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Sizes, OneDensityFramesTest, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<Frame>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace brelko
