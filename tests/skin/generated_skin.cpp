#include "tests/skin/generated_skin.h"

#include "display/skin_loader.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace brelko::testing {

ImageId imageNamed(std::string_view name) {
    for (int i = 0; i < kImageCount; ++i) {
        if (imageName(static_cast<ImageId>(i)) == name) {
            return static_cast<ImageId>(i);
        }
    }
    return ImageId::Count;
}

GeneratedSkin::GeneratedSkin() {
    static std::atomic<int> serial{0};
    root_ = std::filesystem::temp_directory_path() /
            ("brelko-skin-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(root_);
    const std::string command =
        std::string("'") + BRELKO_SKINGEN + "' '" + root_.string() + "' '" + icons().string() + "'";
    ok_ = std::system(command.c_str()) == 0;
    config_ = IniFile::load((root_ / "Config.ini").string());
}

GeneratedSkin::~GeneratedSkin() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string GeneratedSkin::sectionOf(ImageId id) {
    const auto at = std::find(kSkinImageTable.begin(), kSkinImageTable.end(), id);
    return "Image" + std::to_string(at - kSkinImageTable.begin() + 1);
}

std::string GeneratedSkin::fileOf(ImageId id) const {
    return config_.readString(sectionOf(id), "Filename", "");
}

QRect GeneratedSkin::rectOf(ImageId id) const {
    const std::string section = sectionOf(id);
    return QRect(config_.readInteger(section, "Left", -1), config_.readInteger(section, "Top", -1),
                 config_.readInteger(section, "Width", -1), config_.readInteger(section, "Height", -1));
}

QImage GeneratedSkin::pictureOf(ImageId id) const {
    const std::string file = fileOf(id);
    if (file.empty() || file == "nil") {
        return {};
    }
    const std::string folder = config_.readFolder("Common", "SkinDir", "");
    return QImage(QString::fromStdString((root_ / folder / file).string()));
}

const GeneratedSkin& GeneratedSkin::shared() {
    static const GeneratedSkin skin;
    return skin;
}

} // namespace brelko::testing
