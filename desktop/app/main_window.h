#pragma once

#include "desktop/app/handheld_screens.h"
#include "desktop/app/owned_windows.h"
#include "desktop/app/program.h"
#include "desktop/app/side_windows.h"
#include "desktop/drawing/face_canvas.h"
#include "desktop/shell/main_window_link.h"
#include "desktop/shell/menu_keys.h"
#include "desktop/shell/zoom_keys.h"
#include "display/window_frame.h"
#include "host/controller_presses.h"
#include "host/lcd_look.h"

#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace brelko {

// The main window: a frameless window showing the handheld's face. It hosts the face's painting and
// routes the mouse and the keys to the handheld. Child widgets added to it (the in-window menu rows)
// lie above the face.
class ContextMenu;
class LcdAccessible;
class WindowNotices;

class MainWindow : public QWidget, public WindowFrame, public MainWindowLink {
    Q_OBJECT

public:
    explicit MainWindow(Program& program);
    ~MainWindow() override;

    // Moves the window off the screen: left at minus the screen width, top at minus its height. A window
    // manager keeps part of any window in view wherever it is put, so until it is centred the parked
    // window also shows no pixel, takes no click and has no task-bar entry.
    void park();
    // Centres the window on its screen now, and again when it is next shown if it is hidden; it is no
    // longer parked.
    void centre();
    // Out of full screen, the window goes to the place remembered for the screen layout when one is
    // stored; otherwise it is centred.
    void placeRememberedOrCentred();
    // Park, lay the skin out anew for the current full-screen choice, then place the window as above on
    // the same screen: the full-screen switch.
    void relayoutSkin();

    // The handheld's size stored for the current layout (display/zoom.h), and a new one, stored for the
    // layout and laid out at once, the window keeping its middle where it was.
    int zoom() const override;
    void setZoom(int zoom);
    // The size the layout shows (the stored one, or the largest that fits the screen when it does not),
    // and the sizes that fit, smallest first.
    int zoomInUse() const { return zoomInUse_; }
    const std::vector<int>& zoomChoices() const { return zoomChoices_; }
    // Ctrl with Plus, Minus or 0: the next size up or down, or the layout's default size.
    void zoomBy(ZoomKey key);

    // The side windows, once they all exist; until then the menus open none of them.
    void attach(const SideWindows& windows) { sideWindows_ = windows; }
    const SideWindows& sideWindows() const { return sideWindows_; }
    ContextMenu& contextMenu() { return *menu_; }
    WindowNotices& notices() { return *notices_; }

    // The first activation shows the splash dialog while it is pending.
    void activated();

    // A key's press and release as the window's key handlers take them, in virtual-key codes.
    void keyDown(int virtualKey);
    void keyUp(int virtualKey);

    // MainWindowLink, for the side windows.
    void showCentred() override;
    QScreen* handheldScreen() const override;
    void enableInput() override;
    void takeKeyboard() override;

    // A run that asked to end (no Config.ini, no sound samples) never shows the device, whoever asks.
    void setVisible(bool visible) override;

    // Offered every key-down first; true means the key was consumed and never reaches the handheld.
    std::function<bool(int virtualKey)> shortcutKey;
    // The same for a key pressed with Ctrl, by its Qt key, and whether Shift was down too.
    std::function<bool(int qtKey, bool shift)> controlShortcutKey;
    // A key that works the menus (desktop/shell/menu_keys.h); true when a menu took it.
    std::function<bool(MenuKey key)> menuKey;
    // A right-button press anywhere in the window.
    std::function<void(QPoint globalPos)> contextMenuRequested;
    // A left click on the in-window game menu's symbol.
    std::function<void()> gameMenuClicked;
    // Runs once, when the event loop is next free after the window's first painted frame.
    std::function<void()> afterFirstFrame;

    // The in-window game menu is open.
    bool gameMenuOpen = false;
    // The pointer position, inside the pressed image, at which the current drag began.
    std::int32_t dragOriginX = 0;
    std::int32_t dragOriginY = 0;

    // WindowFrame, for the skin loader.
    int screenWidth() const override;
    int screenHeight() const override;
    int availableWidth() const override;
    int availableHeight() const override;
    double pixelRatio() const override;
    bool sharpPixels() const override;
    void applyLayout(const SkinLayout& layout) override;

    const FaceCanvas& canvas() const { return canvas_; }
    // The side windows: transient for this one, and given the keyboard when this one cannot take it.
    OwnedWindows& ownedWindows() { return owned_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void setUp();
    void closing();
    void loadSkin();
    // The skin laid out anew for the current layout, a window keeping its middle where it was: for a new
    // size, a new way of drawing, another screen or one of another scale factor.
    void relayOutAboutMiddle();
    // The window's screen changed: a scale factor the pictures were not loaded for loads them anew.
    void screenChanged();
    void placeAt(QPoint topLeft);
    std::vector<QPointer<QWidget>> windowsWithin(const QRect& area);
    void keepOnScreens(const std::vector<QPointer<QWidget>>& onGoneScreen);
    void resizeClient(QSize size);
    void faceChanged(ImageId id, const Rect& rect);
    // Draws the face anew inside rect, a change of image id.
    void redrawFace(ImageId id, const Rect& rect);
    // The LCD's look as the settings now keep it.
    void followLcdLook();
    void updateShape();
    void giveWindowSystemShape();
    // Lays the notices out below the LCD as the window shows it.
    void placeNotices();
    void imageMouseDown(ImageId id, QMouseEvent* event);
    void imageMouseMove(ImageId id, QMouseEvent* event);
    void imageMouseUp(ImageId id, QMouseEvent* event);
    void backgroundMouseDown(ImageId id, Qt::MouseButton button, QPoint pos);
    void backgroundMouseMove(ImageId id, Qt::MouseButtons buttons, QPoint globalPos);
    QPoint inImage(ImageId id, QPoint windowPos) const;
    void showCursorOf(ImageId id);

    void createGameMenuControls();

    Program& program_;
    FaceCanvas canvas_;
    LcdLook lcdLook_{program_.face, program_.timers};
    std::vector<Settings::Subscription> lcdLookFollows_;
    std::unique_ptr<ContextMenu> menu_;
    SideWindows sideWindows_;
    // The notices below the LCD.
    std::unique_ptr<WindowNotices> notices_;
    // What the LCD shows, for a screen reader.
    LcdAccessible* lcd_ = nullptr;
    std::set<int> menuKeysDown_;       // the Qt keys a menu took on their press, until their release
    ImageId pressed_ = ImageId::Count; // the image that holds the pointer from press to release
    bool centreOnShow_ = false;
    HandheldScreens screens_;
    // How many of the window's pixels a skin pixel takes, and the factor Fit gives on the screen.
    double zoomFactor_ = 1;
    int zoomInUse_ = 100;
    std::vector<int> zoomChoices_;
    // The screen the layout was made for, which decides the sizes that fit.
    QPointer<QScreen> layoutScreen_;
    // The scale factor the skin was last loaded for, and whether the window's screen is followed yet.
    double loadedRatio_ = 1;
    bool followsScreen_ = false;
    Settings::Subscription scaleFilterFollows_;
    // Where the window lay when the current drag began.
    QPoint dragStart_;
    // A game controller's buttons, pressed while no side window is active and the window is enabled.
    ControllerPresses controllerPresses_{program_.handheld};
    bool parked_ = false;
    // The window's shape in device pixels as the window system has it when not parked; none unshaped.
    std::optional<QRegion> deviceShape_;
    OwnedWindows owned_{*this};
};

} // namespace brelko
