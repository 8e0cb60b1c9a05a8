// Composes a picture of the handheld's face from a laid-out run folder, with the program's own skin
// loader, segment operations and window painting: every segment lit in the window or on a 1024 x 768
// full screen, or a game in progress.
//
//   brelko_render_face <run folder> <picture.png> all|full|game

#include "desktop/drawing/face_canvas.h"
#include "desktop/drawing/qt_picture_loader.h"
#include "display/face.h"
#include "display/remembered_window.h"
#include "display/segments.h"
#include "display/skin_loader.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <string>

using namespace brelko;

namespace {

// A 0x00BBGGRR colour as Qt's.
QColor colour(std::uint32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

class QuietDesktop : public Desktop {
public:
    void showError(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void open(const std::string&) override {}
    void beep() override {}
    void requestTermination() override { terminated_ = true; }
    bool terminationRequested() const override { return terminated_; }

private:
    bool terminated_ = false;
};

// Game A at 37 points after two misses: the keeper holds the upper right gate open, NE still pressed,
// a duckling passing him and three more on their way.
void showGame(Face& face, Segments& segments) {
    segments.showAll(false);
    face.setVisible(ImageId::im_panel_game_a, true);
    segments.showScore(37, true);
    segments.showMissMarks(2);
    segments.showHero(7, 1, PoseUp);
    const int lit[][2] = {{1, 2}, {1, 7}, {2, 9}, {2, 5}};
    for (const auto& cell : lit) {
        face.setVisible(segments.tables().itemImages.at(cell[0], cell[1]), true);
    }
    face.setVisible(ImageId::btn_2_ne_down, true);
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 4 ? argv[3] : "";
    if (mode != "all" && mode != "full" && mode != "game") {
        std::fprintf(stderr, "usage: %s <run folder> <picture.png> all|full|game\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString output = QDir().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: no folder %s\n", argv[0], argv[1]);
        return 1;
    }

    Face face;
    Segments segments(face);
    segments.tables().build();
    RememberedWindow window;
    QtPictureLoader loader;
    QuietDesktop desktop;
    const bool fullscreen = mode == "full";
    loadGameSkin({QDir::current().filePath("Config.ini").toStdString()}, fullscreen, face, window, loader,
                 desktop);
    if (desktop.terminationRequested()) {
        return 1;
    }
    if (mode == "game") {
        showGame(face, segments);
    } else {
        segments.showAll(true);
    }
    if (fullscreen) {
        // The game menu's picture belongs to the program, not to the skin.
        face.setVisible(ImageId::btn_game_menu_background, false);
    }

    FaceCanvas canvas(face);
    canvas.setSize(QSize(window.layout.width, window.layout.height));
    canvas.setBackground(colour(window.layout.background));
    canvas.setKey(colour(window.layout.transparentColor), window.layout.transparent);
    if (!canvas.image().save(output, "png")) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
