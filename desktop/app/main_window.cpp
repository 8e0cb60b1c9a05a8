#include "desktop/app/main_window.h"

#include "desktop/app/context_menu.h"
#include "desktop/app/game_menu.h"
#include "desktop/app/lcd_accessible.h"
#include "desktop/app/sound_menu.h"
#include "desktop/app/window_notices.h"
#include "desktop/app/x11_window_shape.h"
#include "desktop/app/x11_window_state.h"
#include "desktop/dialogs/splash.h"
#include "desktop/drawing/device_pixels.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "desktop/drawing/qt_values.h"
#include "desktop/qt/translated_text.h"
#include "desktop/shell/screen_choice.h"
#include "desktop/shell/virtual_keys.h"
#include "desktop/shell/window_placement.h"
#include "display/layout_bounds.h"
#include "display/zoom.h"
#include "host/background_pause.h"
#include "host/game_menu_layout.h"
#include "host/image_buttons.h"
#include "platform/program_identity.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

namespace brelko {

namespace {

QSize screenSize() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

const Setting<std::int32_t>& zoomSetting(bool fullscreen) {
    return fullscreen ? setting::FullscreenZoom : setting::WindowZoom;
}

Qt::CursorShape cursorShape(Cursor cursor) {
    switch (cursor) {
    case Cursor::HandPoint:
        return Qt::PointingHandCursor;
    case Cursor::Help:
        return Qt::WhatsThisCursor;
    case Cursor::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

bool dragsWindow(MouseRole role) {
    return role == MouseRole::Drag || role == MouseRole::SetButton;
}

} // namespace

MainWindow::MainWindow(Program& program)
    : QWidget(nullptr, Qt::FramelessWindowHint), program_(program), canvas_(program.face),
      screens_(program.settings) {
    // Set before the native window exists: the key-coloured pixels are painted fully transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resizeClient({562, 374});
    lcd_ = new LcdAccessible(*this, program_.handheld.state());
    program_.face.onChange = [this](ImageId id, const Rect& rect) { faceChanged(id, rect); };
    lcdLook_.onStep = [this](ImageId id, const Rect& rect) { redrawFace(id, rect); };
    for (const auto* choice : {&setting::LcdShadow, &setting::LcdResponse}) {
        lcdLookFollows_.push_back(
            program_.settings.onChange<bool>(*choice, [this](bool) { followLcdLook(); }));
    }
    lcdLookFollows_.push_back(program_.settings.onChange<std::int32_t>(
        setting::LcdUnlitSegments, [this](std::int32_t) { followLcdLook(); }));
    createGameMenuControls();
    menu_ = std::make_unique<ContextMenu>(program_, *this);
    shortcutKey = [this](int virtualKey) { return menu_->shortcutKey(virtualKey); };
    controlShortcutKey = [this](int qtKey, bool shift) { return menu_->controlShortcutKey(qtKey, shift); };
    menuKey = [this](MenuKey key) { return menu_->menuKey(key); };
    notices_ = std::make_unique<WindowNotices>(program_, *this);
    contextMenuRequested = [this](QPoint globalPos) { menu_->popup(globalPos); };
    gameMenuClicked = [this] { menu_->gameMenu().symbolClicked(); };
    controllerPresses_.acceptsPresses = [this] {
        const QWidget* active = QApplication::activeWindow();
        return isEnabled() && (active == nullptr || active == this);
    };
    program_.controllerInput.onButton = [this](LogicalButton button, bool down) {
        controllerPresses_.button(button, down);
        program_.leftGame.handheldChanged();
    };
    scaleFilterFollows_ = program_.settings.onChange<std::int32_t>(
        setting::ScaleFilter, [this](std::int32_t) { relayOutAboutMiddle(); });
    // Qt takes a screen out of its list before it lets its windows go: they are looked at afterwards. A
    // window manager may meanwhile move the windows that were on it anywhere, so those are noted now, while
    // their places are still the ones on it.
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) {
        QTimer::singleShot(0, this,
                           [this, onIt = windowsWithin(screen->geometry())] { keepOnScreens(onIt); });
    });
    setUp();
}

// The in-window game menu's frame lies at the top-left corner, closed: only the symbol shows.
void MainWindow::createGameMenuControls() {
    Face& face = program_.face;
    game_menu::placeAtCorner(face);
}

// The face and the program outlive the window; neither may call into it afterwards.
MainWindow::~MainWindow() {
    program_.face.onChange = nullptr;
    program_.controllerInput.onButton = nullptr;
}

void MainWindow::setUp() {
    setWindowTitle(QString::fromUtf8(kTitle));
    park();
    program_.textStore.open();
    followLcdLook();
    program_.readFullscreenMode();
    menu_->setFullscreenChecked(program_.fullscreenActive());
    program_.sound.readSettings();
    menu_->soundMenu().showSettings();
    loadSkin();
    gameMenuOpen = false;
    // Painting goes through the window's back buffer, so switching segments never flickers.
    program_.handheld.startUp();
    program_.leftGame.lookAtStart();
    menu_->fillGameMenuItems();
    program_.random.seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void MainWindow::activated() {
    if (sideWindows_.splash != nullptr) {
        sideWindows_.splash->showIfPending();
    }
}

void MainWindow::showCentred() {
    placeRememberedOrCentred();
    if (!isVisible()) {
        show();
    }
}

void MainWindow::enableInput() {
    setEnabled(true);
}

void MainWindow::takeKeyboard() {
    if (isVisible() && isEnabled()) {
        activateWindow();
    }
}

void MainWindow::setVisible(bool visible) {
    if (visible && program_.desktop.terminationRequested()) {
        return;
    }
    QWidget::setVisible(visible);
}

void MainWindow::closing() {
    program_.leftGame.programEnds();
    program_.sound.closeOutput();
    program_.textStore.close();
    QCoreApplication::quit();
}

QScreen* MainWindow::handheldScreen() const {
    return screens_.screenOf(frameGeometry(), isVisible() && !parked_);
}

void MainWindow::park() {
    screens_.settle(frameGeometry(), isVisible() && !parked_);
    move(parkedPosition(screenSize()));
    if (!parked_) {
        parked_ = true;
        giveWindowSystemShape();
        setState(*this, WindowState::SkipTaskbar, true);
    }
}

void MainWindow::placeRememberedOrCentred() {
    const std::optional<QPoint> remembered =
        program_.fullscreenActive() ? std::nullopt : screens_.rememberedPlace(size());
    if (remembered) {
        centreOnShow_ = false;
        placeAt(*remembered);
    } else {
        centre();
    }
}

void MainWindow::centre() {
    placeAt(centredOn(handheldScreen()->geometry(), size()));
    // A hidden window takes its place when it is shown, with the size it has then.
    centreOnShow_ = !isVisible();
}

// A shown window comes onto the screen here and takes the keyboard from the dialog that brought it
// there.
void MainWindow::placeAt(QPoint topLeft) {
    move(topLeft);
    if (parked_) {
        parked_ = false;
        giveWindowSystemShape();
        setState(*this, WindowState::SkipTaskbar, false);
    }
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void MainWindow::relayoutSkin() {
    park();
    loadSkin();
    placeRememberedOrCentred();
}

int MainWindow::zoom() const {
    const bool fullscreen = program_.fullscreenActive();
    return zoomFromStored(program_.settings.read(zoomSetting(fullscreen)), fullscreen);
}

void MainWindow::setZoom(int zoom) {
    const bool fullscreen = program_.fullscreenActive();
    program_.settings.write(zoomSetting(fullscreen), zoomFromStored(zoom, fullscreen));
    if (gameMenuOpen) {
        gameMenuOpen = false;
        menu_->gameMenu().showGameMenu();
    }
    relayOutAboutMiddle();
    notices_->sizeChosen(zoomInUse_);
}

void MainWindow::relayOutAboutMiddle() {
    screens_.settle(frameGeometry(), isVisible() && !parked_);
    const QPoint middle = pos() + QPoint(width() / 2, height() / 2);
    loadSkin();
    if (program_.fullscreenActive()) {
        centre();
    } else if (!parked_) {
        move(middle - QPoint(width() / 2, height() / 2));
    }
}

void MainWindow::screenChanged() {
    if (devicePixelRatioF() != loadedRatio_ && !program_.desktop.terminationRequested()) {
        relayOutAboutMiddle();
    }
}

void MainWindow::zoomBy(ZoomKey key) {
    const bool fullscreen = program_.fullscreenActive();
    switch (key) {
    case ZoomKey::Larger:
    case ZoomKey::Smaller:
        setZoom(steppedZoom(zoomInUse_, key == ZoomKey::Larger ? 1 : -1, zoomChoices_));
        break;
    case ZoomKey::Reset:
        setZoom(zoomFromStored(-1, fullscreen));
        break;
    case ZoomKey::None:
        break;
    }
}

// The shown windows, the handheld's and its side windows, whose middle lies within the area.
std::vector<QPointer<QWidget>> MainWindow::windowsWithin(const QRect& area) {
    std::vector<QPointer<QWidget>> within;
    std::vector<QWidget*> windows = owned_.windows();
    windows.push_back(this);
    for (QWidget* window : windows) {
        if (window->isVisible() && area.contains(window->frameGeometry().center())) {
            within.emplace_back(window);
        }
    }
    return within;
}

// A screen that went took the windows on it along: they come back on the primary screen, and so does
// any window left on no screen.
void MainWindow::keepOnScreens(const std::vector<QPointer<QWidget>>& onGoneScreen) {
    const std::vector<QRect> screens = screenGeometries();
    const auto lost = [&screens, &onGoneScreen](const QWidget& window) {
        return window.isVisible() &&
               (screenAt(screens, window.frameGeometry().center()) < 0 ||
                std::find(onGoneScreen.begin(), onGoneScreen.end(), &window) != onGoneScreen.end());
    };
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!parked_ && lost(*this)) {
        screens_.setScreen(primary);
        if (program_.fullscreenActive()) {
            relayoutSkin();
        } else {
            move(centredOn(primary->geometry(), size()));
        }
    }
    // The side windows stay above the handheld, also where no window manager keeps them there.
    for (QWidget* side : owned_.windows()) {
        if (lost(*side)) {
            side->move(centredOn(primary->geometry(), side->frameGeometry().size()));
        }
        if (side->isVisible()) {
            side->raise();
        }
    }
}

void MainWindow::loadSkin() {
    layoutScreen_ = handheldScreen();
    loadedRatio_ = devicePixelRatioF();
    loadGameSkin(program_.paths, program_.fullscreenActive(), program_.face, *this, program_.pictures,
                 program_.desktop);
    // The in-window menu shows in full screen only, at the scale of the screen.
    if (program_.fullscreenActive()) {
        menu_->gameMenu().placeClosed();
    }
    updateShape();
}

// Qt keeps the mask in the window's pixels, for what it does with it. Where the window system takes the
// shape in device pixels, the mask holds every window pixel that one of them lies in, so that Qt paints
// every pixel the window system shows.
void MainWindow::updateShape() {
    canvas_.setScale(devicePixelRatioF());
    deviceShape_.reset();
    if (!canvas_.keyed()) {
        clearMask();
    } else if (shapesInDevicePixels()) {
        deviceShape_ = canvas_.deviceShape();
        setMask(coveringLogicalPixels(*deviceShape_, devicePixelRatioF()));
    } else {
        setMask(canvas_.windowShape());
        deviceShape_ = toDevicePixels(mask(), devicePixelRatioF());
    }
    giveWindowSystemShape();
}

// Where the window system takes the shape in device pixels, it gets the canvas's, which steps by one
// screen pixel at any scale factor, over the one Qt gave it with the mask; a parked window keeps showing
// nothing. Elsewhere it keeps the mask as Qt scales it. Either way the device picture is clear exactly
// outside the shape the window system has.
void MainWindow::giveWindowSystemShape() {
    setWindowSystemShape(*this, deviceShape_, parked_);
    canvas_.setWindowShape(deviceShape_);
}

// The layout is made for the handheld's screen; a full-screen window covers it.
int MainWindow::screenWidth() const {
    return handheldScreen()->geometry().width();
}

int MainWindow::screenHeight() const {
    return handheldScreen()->geometry().height();
}

// A window fits beside the desktop's panels.
int MainWindow::availableWidth() const {
    return handheldScreen()->availableGeometry().width();
}

int MainWindow::availableHeight() const {
    return handheldScreen()->availableGeometry().height();
}

double MainWindow::pixelRatio() const {
    return devicePixelRatioF();
}

bool MainWindow::sharpPixels() const {
    return program_.settings.read(setting::ScaleFilter) == setting::kScaleSharp;
}

// The client area is the face, in the skin's pixels; the window shows it at the zoom, composed at the
// layout's density.
void MainWindow::applyLayout(const SkinLayout& layout) {
    zoomInUse_ = layout.zoom;
    zoomChoices_ = layout.zoomChoices;
    zoomFactor_ = layout.zoomFactor;
    canvas_.setComposition(layout.density, !layout.sharp);
    canvas_.setColours({layout.background, layout.transparentColor, layout.transparent});
    resizeClient({layout.width, layout.height});
}

// In a window the face is shown at the zoom from the window's corner, made smaller where the window would
// pass the largest one in device pixels; full screen, the window covers the screen and the face, made to
// cover it at the zoom (at most the largest side a skin may ask for), lies in its middle.
void MainWindow::resizeClient(QSize size) {
    const QSize face = size.expandedTo({0, 0});
    const bool fullscreen = program_.fullscreenActive();
    double factor = zoomFactor_;
    if (!fullscreen) {
        factor = boundedZoom(factor, face.width(), face.height(), devicePixelRatioF());
    } else if (const int longest = std::max(face.width(), face.height()); longest > 0) {
        factor = std::min(factor, double(kMaxClientSide) / longest);
    }
    const QSize zoomed(static_cast<int>(std::ceil(face.width() * factor - 1e-6)),
                       static_cast<int>(std::ceil(face.height() * factor - 1e-6)));
    const QSize window = fullscreen ? handheldScreen()->geometry().size() : zoomed;
    QPointF shift =
        fullscreen
            ? QPointF(window.width() - face.width() * factor, window.height() - face.height() * factor) / 2
            : QPointF();
    // Sharp pixels are blocks on whole screen pixels.
    if (!canvas_.smooth()) {
        const double ratio = devicePixelRatioF();
        shift = QPointF(std::floor(shift.x() * ratio), std::floor(shift.y() * ratio)) / ratio;
    }
    resize(window);
    canvas_.setSize(face);
    canvas_.setPlacement(factor, shift, window);
    placeNotices();
    update();
}

// Under the LCD at the face's scale; without an LCD in the skin, at the bottom of the window.
void MainWindow::placeNotices() {
    if (!notices_) {
        return;
    }
    const Rect lcd = program_.face.image(ImageId::im_background_screen_top).rect;
    const QRect area = lcd.width > 0 && lcd.height > 0
                           ? canvas_.placement().windowRect(ImageId::im_background_screen_top, lcd)
                           : QRect(0, height() - 1, width(), 0);
    const double scale = lcd.width > 0 ? double(area.width()) / lcd.width : 1.0;
    notices_->place(area, scale);
}

void MainWindow::faceChanged(ImageId id, const Rect& rect) {
    lcdLook_.faceChanged(id);
    redrawFace(id, lcdLook_.reach(id, rect));
    lcd_->faceChanged();
}

void MainWindow::redrawFace(ImageId id, const Rect& rect) {
    const QRect dirty = toQRect(rect);
    canvas_.recompose(id, dirty);
    update(canvas_.repaintRect(id, dirty));
}

void MainWindow::followLcdLook() {
    lcdLook_.setOptions(storedLcdLook(program_.settings));
    canvas_.setLook(&lcdLook_);
    update();
}

// The window is painted in device pixels, one to one from the canvas, which has drawn them at the
// window's scale factor.
void MainWindow::paintEvent(QPaintEvent* event) {
    canvas_.setScale(devicePixelRatioF());
    QPainter painter(this);
    painter.scale(1 / canvas_.scale(), 1 / canvas_.scale());
    canvas_.paint(painter, event->region());
    if (afterFirstFrame) {
        QTimer::singleShot(0, this, std::exchange(afterFirstFrame, nullptr));
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!followsScreen_ && windowHandle() != nullptr) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { screenChanged(); });
    }
    if (centreOnShow_) {
        centreOnShow_ = false;
        move(centredOn(handheldScreen()->geometry(), size()));
    }
    QWidget::showEvent(event);
}

bool MainWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        const ImageId id = canvas_.placement().hitTest(program_.face, help->pos());
        if (id == ImageId::Count || program_.face.image(id).hint.empty()) {
            QToolTip::hideText();
        } else {
            const Image& image = program_.face.image(id);
            QToolTip::showText(help->globalPos(), translatedText(image.hintText, image.hintValue), this,
                               canvas_.placement().windowRect(id, image.rect));
        }
        return true;
    }
    case QEvent::WinIdChange:
        // A native window made anew gets the mask from Qt once it is made.
        QTimer::singleShot(0, this, [this] { giveWindowSystemShape(); });
        break;
    case QEvent::WindowActivate:
        activated();
        // Parked, the window is there for the system only: the keyboard stays with the side window
        // active last, the splash dialog.
        if (parked_) {
            owned_.passActivation();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // A disabled window (behind the key settings dialog) lets go of a press it was holding, and
        // takes no keyboard: a click on it leaves the keyboard with the dialog.
        if (!isEnabled()) {
            pressed_ = ImageId::Count;
        }
        if (QWindow* window = windowHandle()) {
            window->setFlag(Qt::WindowDoesNotAcceptFocus, !isEnabled());
        }
    }
    // A side window or another program has taken the keyboard.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        pauseInBackground(program_.handheld, program_.settings);
    }
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    closing();
    event->accept();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // The first button down starts a capture, so a release that went to a popup menu never leaves a
    // stale one behind.
    if (pressed_ == ImageId::Count || event->buttons() == event->button()) {
        pressed_ = canvas_.placement().hitTest(program_.face, pos);
    }
    if (pressed_ != ImageId::Count) {
        imageMouseDown(pressed_, event);
    }
    if (event->button() == Qt::RightButton && contextMenuRequested) {
        contextMenuRequested(event->globalPosition().toPoint());
    }
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a second press.
    mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->buttons() == Qt::NoButton) {
        pressed_ = ImageId::Count;
    }
    const ImageId id =
        pressed_ != ImageId::Count ? pressed_ : canvas_.placement().hitTest(program_.face, pos);
    showCursorOf(id);
    if (id != ImageId::Count) {
        imageMouseMove(id, event);
    }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    const ImageId id = pressed_;
    if (event->buttons() == Qt::NoButton) {
        pressed_ = ImageId::Count;
    }
    if (id != ImageId::Count) {
        imageMouseUp(id, event);
    }
}

void MainWindow::imageMouseDown(ImageId id, QMouseEvent* event) {
    const Image& image = program_.face.image(id);
    if (dragsWindow(image.mouse)) {
        backgroundMouseDown(id, event->button(), inImage(id, event->position().toPoint()));
    } else if (image.mouse == MouseRole::Button && event->button() == Qt::LeftButton) {
        program_.handheld.press(*buttonOfImage(id));
        program_.leftGame.handheldChanged();
    }
}

void MainWindow::imageMouseMove(ImageId id, QMouseEvent* event) {
    if (dragsWindow(program_.face.image(id).mouse)) {
        backgroundMouseMove(id, event->buttons(), event->globalPosition().toPoint());
    }
}

void MainWindow::imageMouseUp(ImageId id, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const Image& image = program_.face.image(id);
    if (image.mouse == MouseRole::Button) {
        program_.handheld.release(*buttonOfImage(id));
    } else if (image.mouse == MouseRole::MenuButton && gameMenuClicked) {
        // A click: the release lies inside the image that was pressed.
        if (canvas_.placement().windowRect(id, image.rect).contains(event->position().toPoint())) {
            gameMenuClicked();
        }
    } else if (dragsWindow(image.mouse) && !program_.fullscreenActive() && pos() != dragStart_) {
        // A drag has ended: the window's new place is kept for the next start. On another screen the
        // layout is made for that one, in the sizes that fit there.
        if (handheldScreen() != layoutScreen_) {
            relayOutAboutMiddle();
        }
        screens_.remember(pos());
    }
}

void MainWindow::backgroundMouseDown(ImageId, Qt::MouseButton button, QPoint pos) {
    if (program_.fullscreenActive() || button != Qt::LeftButton) {
        return;
    }
    dragOriginX = pos.x();
    dragOriginY = pos.y();
    dragStart_ = this->pos();
    // Wayland clients cannot place their windows: the compositor moves it.
    if (QGuiApplication::platformName() == QLatin1String("wayland") && windowHandle()) {
        windowHandle()->startSystemMove();
    }
}

void MainWindow::backgroundMouseMove(ImageId id, Qt::MouseButtons buttons, QPoint globalPos) {
    if (program_.fullscreenActive() || !(buttons & Qt::LeftButton)) {
        return;
    }
    // top := top + Y - dragOriginY, left := left + X - dragOriginX, in the window's pixels. Taken from
    // the pointer's screen position, the same place results even when the window system has not yet
    // applied the last move.
    const QPoint grip = canvas_.placement().windowRect(id, program_.face.image(id).rect).topLeft() +
                        QPoint(dragOriginX, dragOriginY);
    move(globalPos - grip);
}

// A window position relative to the image's top-left corner as the window shows it.
QPoint MainWindow::inImage(ImageId id, QPoint windowPos) const {
    return windowPos - canvas_.placement().windowRect(id, program_.face.image(id).rect).topLeft();
}

void MainWindow::showCursorOf(ImageId id) {
    setCursor(cursorShape(id == ImageId::Count ? Cursor::Arrow : program_.face.image(id).cursor));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (const MenuKey key = menuKeyFor(event->key(), event->modifiers());
        key != MenuKey::None && menuKey && menuKey(key)) {
        menuKeysDown_.insert(event->key());
        return;
    }
    // Its release went to a menu or a dialog that took the keyboard: from here the key is the game's.
    menuKeysDown_.erase(event->key());
    if (const ZoomKey key = zoomKeyFor(event->key(), event->modifiers()); key != ZoomKey::None) {
        zoomBy(key);
        return;
    }
    // A key a shortcut took is never pressed for the game, nor released.
    if (event->modifiers().testFlag(Qt::ControlModifier) && controlShortcutKey &&
        controlShortcutKey(event->key(), event->modifiers().testFlag(Qt::ShiftModifier))) {
        menuKeysDown_.insert(event->key());
        return;
    }
    keyDown(virtualKeyFor(event->key(), event->modifiers()));
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat arrives as release and press pairs: only the real release counts.
    if (event->isAutoRepeat() || zoomKeyFor(event->key(), event->modifiers()) != ZoomKey::None) {
        return;
    }
    // A key a menu took was never pressed for the game.
    if (menuKeysDown_.erase(event->key()) != 0) {
        return;
    }
    keyUp(virtualKeyFor(event->key(), event->modifiers()));
}

void MainWindow::keyDown(int virtualKey) {
    if (virtualKey == 0 || (shortcutKey && shortcutKey(virtualKey))) {
        return;
    }
    program_.handheld.keyDown(virtualKey);
    program_.leftGame.handheldChanged();
}

void MainWindow::keyUp(int virtualKey) {
    if (virtualKey != 0) {
        program_.handheld.keyUp(virtualKey);
    }
}

} // namespace brelko
