#include "desktop/dialogs/splash_artwork.h"
#include "tests/desktop/dialogs/dialog_fixture.h"

namespace brelko::test {
namespace {

struct BandCase {
    int row;
    QColor colour;
};

class SplashBandTest : public DialogTest, public testing::WithParamInterface<BandCase> {};

TEST_P(SplashBandTest, TheBackgroundHasFourBands) {
    const QImage background = splashBackground();
    ASSERT_EQ(background.size(), QSize(460, 420));
    for (int x : {0, 230, 459}) {
        EXPECT_EQ(background.pixelColor(x, GetParam().row), GetParam().colour) << "row " << GetParam().row;
    }
}

const QColor kDark(8, 41, 82);
const QColor kMedium(24, 82, 148);

INSTANTIATE_TEST_SUITE_P(Rows, SplashBandTest,
                         testing::Values(BandCase{0, kDark}, BandCase{51, kDark}, BandCase{52, kMedium},
                                         BandCase{219, kMedium}, BandCase{220, Qt::white},
                                         BandCase{379, Qt::white}, BandCase{380, kDark},
                                         BandCase{419, kDark}));

TEST_F(DialogTest, ButtonPicturesFitTheirPlaceWithTransparentCorners) {
    for (const QImage& picture :
         {playButtonPicture(true), playButtonPicture(false), donationBadgePicture()}) {
        ASSERT_EQ(picture.size(), QSize(107, 30));
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(106, 29)), 0);
        EXPECT_EQ(qAlpha(picture.pixel(53, 15)), 255);
    }
    // The disabled twin is grey: no channel stands out in the middle of its face.
    const QColor grey = playButtonPicture(false).pixelColor(10, 22);
    EXPECT_LT(std::abs(grey.red() - grey.blue()), 8);
    const QColor blue = playButtonPicture(true).pixelColor(10, 22);
    EXPECT_GT(blue.blue(), blue.red() + 60);
    const QImage box = boxPicture();
    EXPECT_LE(box.width(), 460);
    EXPECT_LE(box.height(), 160);
}

} // namespace
} // namespace brelko::test
