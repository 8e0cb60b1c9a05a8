#include "skin/skin_pictures.h"

#include "skin/backdrop.h"
#include "skin/buttons.h"
#include "skin/device_body.h"
#include "skin/digits.h"
#include "skin/layout.h"
#include "skin/manual_pages.h"

#include <string>

namespace brelko::skin {

namespace {

class SkinDrawing {
public:
    SkinDrawing(int density, const PictureOut& out) : density_(density), out_(out) {}

    void skinPicture(const std::string& name, const QImage& picture, QPoint topLeft) {
        const std::string file = name + ".png";
        sections_.push_back({name, file, QRect(topLeft, picture.size() / density_)});
        out_("Graphics/Skin/" + QString::fromStdString(file), picture);
    }
    void section(const std::string& name, QRect rect) { sections_.push_back({name, std::nullopt, rect}); }
    void picture(const QString& path, const QImage& picture) { out_(path, picture); }

    std::vector<ImageSection> sections() { return std::move(sections_); }

private:
    int density_;
    const PictureOut& out_;
    std::vector<ImageSection> sections_;
};

} // namespace

DrawnSkin drawSkinPictures(const std::vector<SkinPicture>& segments, int density, const PictureOut& out) {
    SkinDrawing drawing(density, out);
    const QImage eight = digitGlyph(8, density);
    const QImage device = deviceBody(segments, eight, density);
    drawing.skinPicture("im_background", device, QPoint(0, 0));
    drawing.skinPicture("im_background_screen_top", glassSheen(density), kLcd.topLeft());
    for (const SkinPicture& segment : segments) {
        drawing.skinPicture(segment.name, segment.at(density), segment.rect.topLeft());
    }
    for (int digit = 0; digit <= 9; ++digit) {
        drawing.skinPicture("im_panel_number_" + std::to_string(digit), digitGlyph(digit, density),
                            QPoint(kDigitLeft[1], kDigitTop));
    }
    for (int position = 1; position <= 4; ++position) {
        drawing.section("im_panel_digit_pos_" + std::to_string(position),
                        QRect(kDigitLeft[position], kDigitTop, kGlyphWidth, kGlyphHeight));
    }
    for (const DeviceButton& button : deviceButtons()) {
        drawing.section("btn_" + button.name + "_top", button.rect);
        if (button.pressable) {
            drawing.skinPicture("btn_" + button.name + "_down", buttonPicture(button, true, density),
                                button.rect.topLeft());
        }
    }
    drawing.picture("Graphics/Backdrops/" + kBackdropFile, backdropPicture(density));
    drawing.picture("Graphics/Backdrops/" + kLogoFile, logoPicture(density));
    QImage lit = litDevice(device, segments, eight, density);
    const std::vector<QImage> pages = manualPages(lit, density);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        drawing.picture(QString("Graphics/Manual/%1.bmp").arg(page + 1), pages[page]);
    }
    return {drawing.sections(), std::move(lit)};
}

} // namespace brelko::skin
