#include "desktop/shell/window_placement.h"
#include "tests/desktop/dialogs/dialog_fixture.h"

#include <QDir>
#include <QFile>

namespace brelko::test {
namespace {

class ManualTest : public DialogTest {
protected:
    void open() {
        manual().show();
        activate(manual());
    }
    void key(int qtKey) { typeKey(manual(), qtKey); }
    QColor shownColour() { return manual().pageOnDisplay().pixelColor(100, 100); }
    // Which arrow buttons show their released look: previous, next.
    std::pair<bool, bool> arrows() { return {manual().previousUp.visible, manual().nextUp.visible}; }
    void turnTo(int page) {
        while (manual().currentPage < page) {
            key(Qt::Key_Right);
        }
    }
};

TEST_F(ManualTest, FirstOpeningShowsPageOneCentredWithOnlyTheNextButton) {
    start();
    EXPECT_FALSE(manual().isVisible());
    EXPECT_TRUE(manual().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(manual().windowFlags() & Qt::WindowStaysOnTopHint);
    open();
    EXPECT_EQ(manual().pos(), centredPosition(screenSize(), QSize(415, 270)));
    EXPECT_EQ(manual().size(), QSize(415, 270));
    EXPECT_EQ(manual().currentPage, 1);
    EXPECT_EQ(shownColour(), pageColour(1));
    EXPECT_EQ(arrows(), std::make_pair(false, true));
    EXPECT_FALSE(manual().previousDown.visible);

    key(Qt::Key_Left);
    EXPECT_EQ(manual().currentPage, 1);
    EXPECT_EQ(arrows(), std::make_pair(false, true));
}

TEST_F(ManualTest, ArrowKeysWalkThePagesWithinTheirBounds) {
    start();
    open();
    for (int page = 2; page <= 8; ++page) {
        key(Qt::Key_Right);
        EXPECT_EQ(manual().currentPage, page);
        EXPECT_EQ(shownColour(), pageColour(page));
        EXPECT_EQ(arrows(), std::make_pair(true, page < 8)) << "page " << page;
    }
    EXPECT_FALSE(manual().nextDown.visible);
    key(Qt::Key_Right);
    EXPECT_EQ(manual().currentPage, 8);
    EXPECT_EQ(shownColour(), pageColour(8));

    key(Qt::Key_Left);
    EXPECT_EQ(manual().currentPage, 7);
    EXPECT_EQ(arrows(), std::make_pair(true, true));
}

TEST_F(ManualTest, HoldingAnArrowKeepsThePressedLookAndTurnsOncePerRelease) {
    start();
    open();
    pressKey(manual(), Qt::Key_Right);
    EXPECT_FALSE(manual().nextUp.visible);
    EXPECT_TRUE(manual().nextDown.visible);
    for (int i = 0; i < 5; ++i) {
        // X11's auto-repeat: a release and a press, both flagged as repeats.
        releaseKey(manual(), Qt::Key_Right, Qt::NoModifier, true);
        pressKey(manual(), Qt::Key_Right, Qt::NoModifier, true);
        EXPECT_FALSE(manual().nextUp.visible);
        EXPECT_EQ(manual().currentPage, 1);
    }
    releaseKey(manual(), Qt::Key_Right);
    EXPECT_EQ(manual().currentPage, 2);
    EXPECT_TRUE(manual().nextUp.visible);
}

TEST_F(ManualTest, EscapeClosesOnReleaseAndReopensOnTheSamePageAndPlace) {
    start();
    open();
    turnTo(5);
    manual().move(manual().pos() + QPoint(37, -21));
    const QPoint left = manual().pos();

    pressKey(manual(), Qt::Key_Escape);
    EXPECT_FALSE(manual().closeUp.visible);
    EXPECT_TRUE(manual().isVisible());
    releaseKey(manual(), Qt::Key_Escape);
    EXPECT_FALSE(manual().isVisible());
    EXPECT_TRUE(manual().closeUp.visible);

    open();
    EXPECT_EQ(manual().currentPage, 5);
    EXPECT_EQ(shownColour(), pageColour(5));
    EXPECT_EQ(manual().pos(), left);
}

TEST_F(ManualTest, ButtonsActOnReleaseWhereverThePointerIs) {
    start();
    open();
    const QPoint next = manual().nextUp.geometry.center();
    mouse(manual(), QEvent::MouseButtonPress, next, Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(manual().nextUp.visible);
    EXPECT_EQ(manual().currentPage, 1);
    mouse(manual(), QEvent::MouseButtonRelease, QPoint(200, 100), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(manual().currentPage, 2);
    EXPECT_EQ(arrows(), std::make_pair(true, true));

    click(manual(), manual().previousUp.geometry.center());
    EXPECT_EQ(manual().currentPage, 1);

    // Other buttons do nothing.
    mouse(manual(), QEvent::MouseButtonPress, next, Qt::RightButton, Qt::RightButton);
    mouse(manual(), QEvent::MouseButtonRelease, next, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(manual().currentPage, 1);

    click(manual(), manual().closeUp.geometry.center());
    EXPECT_FALSE(manual().isVisible());
}

TEST_F(ManualTest, DraggingThePageMovesTheWindowByThePointersMovement) {
    start();
    open();
    const QPoint before = manual().pos();
    mouse(manual(), QEvent::MouseButtonPress, QPoint(100, 80), Qt::LeftButton, Qt::LeftButton);
    mouse(manual(), QEvent::MouseMove, QPoint(130, 60), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(manual().pos(), before + QPoint(30, -20));
    // The pressed point is under the pointer again, so the next move is measured from it.
    mouse(manual(), QEvent::MouseMove, QPoint(95, 85), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(manual().pos(), before + QPoint(25, -15));
    mouse(manual(), QEvent::MouseButtonRelease, QPoint(100, 80), Qt::LeftButton, Qt::NoButton);
    mouse(manual(), QEvent::MouseMove, QPoint(150, 150), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(manual().pos(), before + QPoint(25, -15));
    EXPECT_EQ(manual().currentPage, 1);
}

TEST_F(ManualTest, AnotherConfiguredSizeKeepsTheButtonsFourPixelsFromTheEdges) {
    const QString config = QDir(runDir->path()).filePath("Small.ini");
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Manual]\nManualDir=Manual\\\nManualWidth=300\nManualHeight=200\n");
    file.close();
    start();
    program().paths.configPath = config.toStdString();
    ManualWindow small(program().paths, program().pictures, mainWindow());
    small.show();

    EXPECT_EQ(small.size(), QSize(300, 200));
    EXPECT_EQ(small.closeUp.geometry, QRect(280, 4, 16, 14));
    EXPECT_EQ(small.previousUp.geometry, QRect(4, 182, 16, 14));
    EXPECT_EQ(small.nextUp.geometry, QRect(280, 182, 16, 14));
    EXPECT_EQ(small.nextDown.geometry, small.nextUp.geometry);
    // The 415 x 270 page is clipped at the window's edges, not scaled.
    const QImage screen = small.grab().toImage();
    EXPECT_EQ(screen.size(), QSize(300, 200));
    EXPECT_EQ(screen.pixelColor(150, 100), pageColour(1));
    EXPECT_EQ(screen.pixelColor(299, 100), QColor(Qt::black));
}

TEST_F(ManualTest, ButtonPicturesShowRaisedAndSunkenLooks) {
    start();
    // The buttons are drawn when the manual is first shown.
    EXPECT_TRUE(manual().nextUp.image.isNull());
    open();
    const QImage& up = manual().nextUp.image;
    const QImage& down = manual().nextDown.image;
    ASSERT_EQ(up.size(), QSize(16, 14));
    ASSERT_EQ(down.size(), QSize(16, 14));
    // Raised: light top-left, dark bottom-right; sunken the other way round.
    EXPECT_GT(up.pixelColor(0, 0).lightness(), up.pixelColor(15, 13).lightness());
    EXPECT_LT(down.pixelColor(0, 0).lightness(), down.pixelColor(15, 13).lightness());
    // The white symbol is one pixel further down and right in the pressed look.
    for (int y = 0; y + 2 < 14; ++y) {
        for (int x = 0; x + 2 < 16; ++x) {
            EXPECT_EQ(up.pixelColor(x, y) == QColor(Qt::white),
                      down.pixelColor(x + 2, y + 2) == QColor(Qt::white))
                << x << "," << y;
        }
    }
}

} // namespace
} // namespace brelko::test
