// Lays out the default skin, sounds and texts in the folder given as the first argument, and the program's
// icon as <size>.png (the desktop's sizes and the page's 512) and scalable.svg in the folder given as the
// second.

#include "platform/program_identity.h"
#include "skin/backdrop.h"
#include "skin/buttons.h"
#include "skin/config_writer.h"
#include "skin/device_body.h"
#include "skin/digits.h"
#include "skin/icon.h"
#include "skin/image_files.h"
#include "skin/indicators.h"
#include "skin/layout.h"
#include "skin/manual_pages.h"
#include "skin/segment_sheet.h"
#include "skin/sounds.h"
#include "skin/texts.h"
#include "skin/theme.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <string>

using namespace brelko::skin;
using brelko::kIconSizes;

namespace {

// The page's manifest also names a larger size, which phones take when the page is installed; the desktop
// has no use for it.
constexpr int kPageIconSize = 512;

const QString kBackdropFile = "desk.jpg";
const QString kLogoFile = "logo.png";

class Generator {
public:
    Generator(QString root, QString icons) : root_(std::move(root)), icons_(std::move(icons)) {}

    bool run() {
        SegmentSheet sheet;
        const QImage eight = digitGlyph(8);
        for (int position = 1; position <= 4; ++position) {
            sheet.reserve(eight, QPoint(kDigitLeft[position], kDigitTop));
        }
        addIndicators(sheet);
        addGameSegments(sheet);

        const QImage device = deviceBody(sheet.segments(), eight);
        skinPicture("im_background", device, QPoint(0, 0));
        skinPicture("im_background_screen_top", glassSheen(), kLcd.topLeft());
        for (const SkinPicture& segment : sheet.segments()) {
            skinPicture(segment.name, segment.image, segment.rect.topLeft());
        }
        for (int digit = 0; digit <= 9; ++digit) {
            skinPicture("im_panel_number_" + std::to_string(digit), digitGlyph(digit),
                        QPoint(kDigitLeft[1], kDigitTop));
        }
        for (int position = 1; position <= 4; ++position) {
            sections_.push_back({"im_panel_digit_pos_" + std::to_string(position), std::nullopt,
                                 QRect(kDigitLeft[position], kDigitTop, kGlyphWidth, kGlyphHeight)});
        }
        for (const DeviceButton& button : deviceButtons()) {
            sections_.push_back({"btn_" + button.name + "_top", std::nullopt, button.rect});
            if (button.pressable) {
                skinPicture("btn_" + button.name + "_down", buttonPicture(button, true),
                            button.rect.topLeft());
            }
        }

        const QByteArray config =
            configText(sections_, {kBackdropFile.toStdString(), kLogoFile.toStdString()});
        ok_ = ok_ && !config.isEmpty() && writeBytes(root_ + "/Config.ini", config);
        image("Graphics/Backdrops/" + kBackdropFile, backdropPicture());
        image("Graphics/Backdrops/" + kLogoFile, logoPicture());
        const QImage lit = litDevice(device, sheet.segments(), eight);
        const std::vector<QImage> pages = manualPages(lit);
        for (std::size_t page = 0; page < pages.size(); ++page) {
            image(QString("Graphics/Manual/%1.bmp").arg(page + 1), pages[page]);
        }
        for (const SoundFile& sound : soundFiles()) {
            bytes("Sound/" + QString::fromStdString(sound.name), wavFile(synthesize(sound.notes)));
        }
        bytes("Readme.txt", readmeText());
        bytes("Whatsnew.txt", whatsnewText());
        for (const int size : kIconSizes) {
            ok_ = ok_ && writeImage(QString("%1/%2.png").arg(icons_).arg(size), programIcon(lit, size));
        }
        ok_ = ok_ && writeImage(QString("%1/%2.png").arg(icons_).arg(kPageIconSize),
                                programIcon(lit, kPageIconSize));
        ok_ = ok_ && writeBytes(icons_ + "/scalable.svg", programIconSvg());
        return ok_;
    }

private:
    void skinPicture(const std::string& name, const QImage& picture, QPoint topLeft) {
        const std::string file = name + ".png";
        sections_.push_back({name, file, QRect(topLeft, picture.size())});
        image("Graphics/Skin/" + QString::fromStdString(file), picture);
    }
    void image(const QString& path, const QImage& picture) {
        ok_ = ok_ && writeImage(root_ + "/" + path, picture);
    }
    void bytes(const QString& path, const QByteArray& content) {
        ok_ = ok_ && writeBytes(root_ + "/" + path, content);
    }

    QString root_;
    QString icons_;
    std::vector<ImageSection> sections_;
    bool ok_ = true;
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
