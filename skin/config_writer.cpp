#include "skin/config_writer.h"

#include "display/image_id.h"
#include "display/skin_loader.h"
#include "skin/layout.h"
#include "skin/manual_pages.h"

#include <map>
#include <sstream>

namespace brelko::skin {

QByteArray configText(const std::vector<ImageSection>& images, const FullscreenLayout& fullscreen) {
    std::map<std::string, const ImageSection*> byName;
    for (const ImageSection& image : images) {
        byName[image.name] = &image;
    }
    std::ostringstream out;
    out << "; Brelko default skin: Duckling Gate.\n"
           "; Folders are relative to the program's working folder. Every [ImageN] section places one\n"
           "; picture of the skin folder; \"nil\" means no picture: the device buttons' click areas, and\n"
           "; the digit positions, which show copies of the digit glyphs.\n\n"
           "[Common]\n"
           "SkinDir=Graphics\\Skin\\\n"
        << "GameWidth=" << kFaceWidth << "\n"
        << "GameHeight=" << kFaceHeight << "\n\n"
        << "[Fullscreen]\n"
           "BackdropDir=Graphics\\Backdrops\\\n"
        << "BackdropFile=" << fullscreen.backdropFile << "\n"
        << "BackdropStretch=1\n"
           "BgColor=$00202830\n"
           "GameOffsetX=Center\n"
           "GameOffsetY=Center\n"
        << "LogoFile=" << fullscreen.logoFile << "\n"
        << "LogoPosition=1\n\n"
           "[VideoMode]\n"
           "TranspColor=$00ff00ff\n";
    for (std::size_t n = 0; n < kSkinImageTable.size(); ++n) {
        const std::string name(imageName(kSkinImageTable[n]));
        const auto found = byName.find(name);
        if (found == byName.end()) {
            return {};
        }
        const ImageSection& image = *found->second;
        out << "\n[Image" << n + 1 << "]\n"
            << "; " << name << "\n"
            << "Filename=" << image.file.value_or("nil") << "\n"
            << "Left=" << image.rect.left() << "\n"
            << "Top=" << image.rect.top() << "\n"
            << "Width=" << image.rect.width() << "\n"
            << "Height=" << image.rect.height() << "\n";
    }
    out << "\n[Manual]\n"
           "ManualDir=Graphics\\Manual\\\n"
        << "ManualWidth=" << kManualWidth << "\n"
        << "ManualHeight=" << kManualHeight << "\n";
    return QByteArray::fromStdString(out.str());
}

} // namespace brelko::skin
