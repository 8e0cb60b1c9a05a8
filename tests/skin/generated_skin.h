#pragma once

#include "display/image_id.h"
#include "platform/ini_file.h"

#include <QImage>
#include <QRect>
#include <filesystem>
#include <string>
#include <string_view>

namespace brelko::testing {

// The image of that name; ImageId::Count for none.
ImageId imageNamed(std::string_view name);

// Runs the skin generator into a fresh temporary folder, which is removed again at the end.
class GeneratedSkin {
public:
    GeneratedSkin();
    ~GeneratedSkin();
    GeneratedSkin(const GeneratedSkin&) = delete;
    GeneratedSkin& operator=(const GeneratedSkin&) = delete;

    bool ok() const { return ok_; }
    const std::filesystem::path& root() const { return root_; }
    // The program's icons, <size>.png, drawn beside the skin.
    std::filesystem::path icons() const { return root_ / "icons"; }
    const IniFile& config() const { return config_; }

    // The section [ImageN] that configures an image, and what it says.
    static std::string sectionOf(ImageId id);
    std::string fileOf(ImageId id) const;
    QRect rectOf(ImageId id) const;
    // The image's picture from the skin folder; null when it names none.
    QImage pictureOf(ImageId id) const;

    // The skin generated once for all the tests that only read it.
    static const GeneratedSkin& shared();

private:
    std::filesystem::path root_;
    IniFile config_;
    bool ok_ = false;
};

} // namespace brelko::testing
