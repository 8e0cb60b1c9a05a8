#include "display/picture_density.h"

#include "platform/case_blind_path.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace brelko {

namespace {

std::optional<std::string> existingFile(const std::string& path) {
    std::string file = caseBlindPath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file;
}

// The density's own file of the right size, if the skin has one; the 1x picture's header is read only
// when there is such a file.
std::optional<std::string> densityFile(PictureLoader& loader, const std::string& path, int density) {
    std::optional<std::string> seen;
    std::optional<PictureSize> base;
    for (const bool png : {false, true}) {
        std::optional<std::string> file = existingFile(densityFileName(path, density, png));
        if (!file || file == seen) {
            continue;
        }
        seen = file;
        base = base ? base : loader.headerSize(path);
        if (!base) {
            return std::nullopt;
        }
        const std::optional<PictureSize> size = loader.headerSize(*file);
        if (size && size->width == base->width * density && size->height == base->height * density) {
            return file;
        }
        if (size) {
            std::fprintf(stderr, "brelko: %s is %d x %d, not %d times the %d x %d of %s: that one is used\n",
                         file->c_str(), size->width, size->height, density, base->width, base->height,
                         path.c_str());
        } else {
            std::fprintf(stderr, "brelko: %s tells no picture size: %s is used\n", file->c_str(),
                         path.c_str());
        }
    }
    return std::nullopt;
}

} // namespace

int pictureDensity(double screenPixelsPerSkinPixel) {
    // A hair above a whole number counts as that number, so a factor of exactly 2 is density 2.
    const double rounded = std::ceil(screenPixelsPerSkinPixel - 1e-6);
    return static_cast<int>(std::clamp(rounded, 1.0, double(kMaxPictureDensity)));
}

int stretchedDensity(PictureLoader& loader, const std::string& path, double width, double height,
                     int density) {
    if (density <= 1) {
        return 1;
    }
    const std::optional<PictureSize> size = loader.headerSize(caseBlindPath(path));
    if (!size || size->width <= 0 || size->height <= 0) {
        return density;
    }
    return std::min(density, pictureDensity(std::max(width / size->width, height / size->height)));
}

std::string densityFileName(const std::string& path, int density, bool png) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? path.substr(0, dot) : path;
    const std::string extension = png ? ".png" : hasExtension ? path.substr(dot) : "";
    return stem + "@" + std::to_string(density) + "x" + extension;
}

PictureRef loadPictureAt(PictureLoader& loader, const std::string& path, bool transparent, int density) {
    const std::optional<std::string> file = existingFile(path);
    if (!file) {
        return nullptr;
    }
    if (density > 1) {
        const std::optional<std::string> dense = densityFile(loader, *file, density);
        if (PictureRef picture = dense ? loader.loadAt(*dense, transparent, density) : nullptr) {
            return picture;
        }
    }
    return loader.load(*file, transparent);
}

} // namespace brelko
