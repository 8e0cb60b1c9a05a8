#include "tests/desktop/dialogs/dialog_fixture.h"

#include "tests/support/qt_application.h"
#include "tests/support/test_skin.h"

#include <QAbstractItemView>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QScreen>

namespace brelko::test {

QTemporaryDir* DialogTest::runDir = nullptr;

namespace {

// A mono 16-bit PCM WAV file of a short tone at 22050 Hz.
void saveTone(const QString& path) {
    constexpr int rate = 22050;
    constexpr int frames = 220;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (int i = 0; i < frames; ++i) {
        out << qint16((i / 10) % 2 == 0 ? 8000 : -8000);
    }
}

} // namespace

// The application and the two folders live from before the first test to after the last, so the
// application goes before the program's exit handlers run.
class DialogEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // QSettings and SDL read these when first used, so they are set before anything else runs.
        settingsHome();
        qputenv("SDL_AUDIODRIVER", "dummy");
        application_ = std::make_unique<QtApplication>();
        DialogTest::runDir = new QTemporaryDir;
        DialogTest::layOutRunFolder();
    }

    void TearDown() override {
        application_.reset();
        delete DialogTest::runDir;
    }

private:
    std::unique_ptr<QtApplication> application_;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new DialogEnvironment);

void DialogTest::layOutRunFolder() {
    TestSkin skin(562, 374);
    skin.image(1, {0, 0, 562, 374}, "body.png")
        .picture("Skin/body.png", {562, 374}, Qt::gray)
        .set("Manual", "ManualDir", "Manual\\");
    for (int n = 1; n <= 8; ++n) {
        skin.picture(QStringLiteral("Manual/%1.bmp").arg(n), {415, 270}, pageColour(n));
    }
    skin.writeTo(runDir->path());
    const QDir dir(runDir->path());
    ASSERT_TRUE(dir.mkdir("Sound"));
    for (const char* sample : {"Gameover", "Got", "Miss", "Start", "Moveup", "Movedown"}) {
        saveTone(dir.filePath(QStringLiteral("Sound/%1.wav").arg(QLatin1String(sample))));
    }
}

void DialogTest::SetUp() {
    clearStoredSettings();
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(runDir->path());
}

void DialogTest::TearDown() {
    finish();
    QDir::setCurrent(previousDir_);
}

QColor DialogTest::pageColour(int n) {
    return QColor(QColor::fromHsv(n * 40, 160, 230).rgb());
}

Program& DialogTest::start() {
    finish();
    program_ = std::make_unique<Program>();
    program_->paths.configPath = QDir(runDir->path()).filePath("Config.ini").toStdString();
    windows_ = std::make_unique<ProgramWindows>(*program_);
    return *program_;
}

void DialogTest::finish() {
    windows_.reset();
    if (program_ != nullptr) {
        // What the main window's close handler releases.
        program_->sound.closeOutput();
        program_->textStore.close();
    }
    program_.reset();
}

int DialogTest::litSegments() {
    const SegmentTables& tables = program_->handheld.state().segments.tables();
    const Face& face = program_->face;
    int lit = 0;
    for (int row = 1; row <= 2; ++row) {
        for (int cell = 1; cell <= 10; ++cell) {
            lit += face.image(tables.itemImages.at(row, cell)).visible ? 1 : 0;
        }
    }
    for (const StationSegments& at : tables.stationImages) {
        lit += face.image(at.hero).visible ? 1 : 0;
        lit += face.image(at.miss).visible ? 1 : 0;
    }
    for (int mark = 1; mark <= 10; ++mark) {
        lit += face.image(tables.missMark(mark)).visible ? 1 : 0;
    }
    return lit;
}

int DialogTest::segmentCount() {
    return 2 * 10 + 2 * 2 * 2 + 10;
}

void DialogTest::pressKey(QWidget& target, int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QKeyEvent event(QEvent::KeyPress, qtKey, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
}

void DialogTest::releaseKey(QWidget& target, int qtKey, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QKeyEvent event(QEvent::KeyRelease, qtKey, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
}

void DialogTest::typeKey(QWidget& target, int qtKey, Qt::KeyboardModifiers modifiers) {
    pressKey(target, qtKey, modifiers);
    releaseKey(target, qtKey, modifiers);
}

void DialogTest::typeKeyInOpenList(QComboBox& list, int qtKey) {
    list.showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(list.view()->isVisible());
    QWidget* focus = popup->focusWidget();
    typeKey(focus != nullptr ? *focus : *popup, qtKey);
}

void DialogTest::mouse(QWidget& target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                       Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), QPointF(target.mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
}

void DialogTest::click(QWidget& target, QPoint pos) {
    mouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    mouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void DialogTest::activate(QWidget& window) {
    window.activateWindow();
    QCoreApplication::processEvents();
}

QSize DialogTest::screenSize() {
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace brelko::test
