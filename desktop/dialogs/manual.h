#pragma once

#include "desktop/dialogs/built_on_show_dialog.h"
#include "display/deferred_pictures.h"
#include "display/picture.h"
#include "display/window_frame.h"

#include <QImage>
#include <QRect>
#include <array>

namespace brelko {

class ClickLabel;
class MainWindowLink;
struct SkinPaths;

// One picture of a button pair, at its place in the client area.
struct ButtonPicture {
    QRect geometry;
    bool visible = true;
    QImage image;
};

// The manual viewer: eight page pictures in a borderless window that stays on top. Pages turn with the
// two arrow buttons or the arrow keys, on release; the close button or Esc hides it; dragging the page
// moves it. Its buttons are drawn and its pages found when it is first shown.
class ManualWindow : public BuiltOnShowDialog, public ManualFrame {
    Q_OBJECT

public:
    ManualWindow(const SkinPaths& paths, PictureLoader& pictures, MainWindowLink& main);

    void showPage();
    void leftPressed();
    void leftReleased();
    void rightPressed();
    void rightReleased();
    void escapePressed();
    void escapeReleased();
    void keyPressed(int key);
    void keyReleased(int key);

    // The page on display, 1 to 8; kept while the viewer is closed.
    int currentPage = 1;

    // Each button's released look lies above its pressed look.
    ButtonPicture closeDown;
    ButtonPicture closeUp;
    ButtonPicture previousDown;
    ButtonPicture previousUp;
    ButtonPicture nextDown;
    ButtonPicture nextUp;

    // The three buttons as controls that Tab reaches and Space or Enter works, a press and release in one,
    // for the keyboard and a screen reader; shown while their button is. The mouse goes past them to the
    // pictures.
    ClickLabel* closeControl = nullptr;
    ClickLabel* previousControl = nullptr;
    ClickLabel* nextControl = nullptr;

    // What the page display shows: a copy of the current page's picture.
    const QImage& pageOnDisplay() const { return pageTop_; }

    // ManualFrame, for the manual loader.
    int clientWidth() const override;
    int clientHeight() const override;
    void setClientWidth(int width) override;
    void setClientHeight(int height) override;
    void placePageDisplay(int left, int top, int width, int height) override;
    void setPage(int n, PictureRef picture, int width, int height) override;
    int pageDensity() const override;

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Pressed { None, Close, Left, Right, Page };

    void setUp();
    void drawButtons();
    // The window's screen changed: a scale factor the pages were not loaded for loads them anew.
    void screenChanged();
    void shown();
    void placeButtons();
    void makeControls();
    void showControls();
    PictureRef& pictureOfPage(int page);
    static void setPair(ButtonPicture& down, ButtonPicture& up, bool visible);

    const SkinPaths& paths_;
    MainWindowLink& main_;
    // The pages are decoded when they are first viewed.
    DeferredPictureLoader pageLoader_;
    // The eight page pictures, page n at place n - 1 (pictureOfPage).
    std::array<PictureRef, 8> pagePictures_{};
    QImage pageTop_;
    QRect pageDisplay_; // where the page is shown
    Pressed pressed_ = Pressed::None;
    QPoint dragOrigin_;
    bool centreOnShow_ = false;
    // The density the pages and buttons were last made at, and whether the window's screen is followed.
    int loadedDensity_ = 1;
    bool followsScreen_ = false;
};

} // namespace brelko
