// Lays out the default skin, sounds and texts in the folder given as the first argument, every picture
// also as NAME@2x, @3x and @4x beside NAME, and the program's icon as <size>.png and <size>@2x.png (the
// desktop's sizes, and the page's 512) and scalable.svg in the folder given as the second.

#include "platform/program_identity.h"
#include "skin/config_writer.h"
#include "skin/densities.h"
#include "skin/digits.h"
#include "skin/icon.h"
#include "skin/image_files.h"
#include "skin/indicators.h"
#include "skin/layout.h"
#include "skin/segment_sheet.h"
#include "skin/skin_pictures.h"
#include "skin/sounds.h"
#include "skin/texts.h"
#include "skin/theme.h"

#include <QDir>
#include <QGuiApplication>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

using namespace brelko::skin;
using brelko::kIconSizes;

namespace {

// The page's manifest also names a larger size, which phones take when the page is installed; the desktop
// has no use for it.
constexpr int kPageIconSize = 512;

// Threads encoding at once, at most: the generator runs beside the other jobs of a build.
constexpr int kThreads = 4;

// The desktop's icon theme takes icons at twice their size as well.
constexpr int kIconDensities[] = {1, 2};

class Generator {
public:
    Generator(QString root, QString icons) : root_(std::move(root)), icons_(std::move(icons)) {
        pool_.setMaxThreadCount(std::min(kThreads, QThread::idealThreadCount()));
    }

    bool run() {
        SegmentSheet sheet;
        const QImage eight = digitGlyph(8, 1);
        for (int position = 1; position <= 4; ++position) {
            sheet.reserve(eight, QPoint(kDigitLeft[position], kDigitTop));
        }
        addIndicators(sheet);
        addGameSegments(sheet);

        // The densities are drawn one after another on this thread: text drawn on several threads at once
        // shares the font engine's caches and comes out differently from run to run. Their pictures are
        // encoded on the pool as they come.
        std::vector<DrawnSkin> drawn;
        const QString folder = root_ + "/";
        for (const int density : kDensities) {
            drawn.push_back(
                drawSkinPictures(sheet.segments(), density,
                                 [this, &folder, density](const QString& path, const QImage& picture) {
                                     write(densityFileName(folder + path, density), picture);
                                 }));
        }
        for (const SoundFile& sound : soundFiles()) {
            bytes("Sound/" + QString::fromStdString(sound.name), wavFile(synthesize(sound.notes)));
        }
        bytes("Readme.txt", readmeText());
        bytes("Whatsnew.txt", whatsnewText());
        pool_.waitForDone();

        const QByteArray config =
            configText(drawn.front().sections, {kBackdropFile.toStdString(), kLogoFile.toStdString()});
        ok_ = ok_ && !config.isEmpty() && writeBytes(root_ + "/Config.ini", config);
        std::vector<QImage> litDevices;
        for (const DrawnSkin& density : drawn) {
            litDevices.push_back(density.litDevice);
        }
        for (const int size : kIconSizes) {
            for (const int density : kIconDensities) {
                write(densityFileName(QString("%1/%2.png").arg(icons_).arg(size), density),
                      programIcon(litDevices, size, density));
            }
        }
        write(QString("%1/%2.png").arg(icons_).arg(kPageIconSize), programIcon(litDevices, kPageIconSize, 1));
        ok_ = ok_ && writeBytes(icons_ + "/scalable.svg", programIconSvg());
        pool_.waitForDone();
        return ok_ && written_;
    }

private:
    // Encodes and writes a picture on a thread of the pool: the encoding takes most of the time.
    void write(const QString& path, const QImage& picture) {
        pool_.start([this, path, picture] {
            if (!writeImage(path, picture)) {
                written_ = false;
            }
        });
    }
    void bytes(const QString& path, const QByteArray& content) {
        ok_ = ok_ && writeBytes(root_ + "/" + path, content);
    }

    QString root_;
    QString icons_;
    bool ok_ = true;
    QThreadPool pool_;
    std::atomic<bool> written_ = true;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <icon folder>\n", argv[0]);
        return 2;
    }
    // Draws without a display: the pictures never reach a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!Generator(root, QDir(QString::fromLocal8Bit(argv[2])).absolutePath()).run()) {
        std::fprintf(stderr, "%s: could not write the skin into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
