#include "libretro/file_picture_loader.h"

#include "libretro/bmp_decoder.h"
#include "libretro/pixel_picture.h"
#include "libretro/png_decoder.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace brelko {

namespace {

// A picture file of the skin is some kilobytes; one over this is not read.
constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024 * 1024;

std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Every pixel of exactly the key colour becomes fully transparent.
void keyOut(std::vector<std::uint32_t>& pixels, std::uint32_t key) {
    for (std::uint32_t& pixel : pixels) {
        if (pixel == key) {
            pixel = 0;
        }
    }
}

} // namespace

PictureRef FilePictureLoader::load(const std::string& path, bool transparent) {
    const std::string extension = lowerExtension(path);
    if (extension != ".png" && extension != ".bmp") {
        return nullptr;
    }
    const std::optional<std::string> content = readRegularFile(path, kMaxFileBytes);
    if (!content) {
        return nullptr;
    }
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content->data()),
                                              content->size());
    PictureBudget::Claim claim;
    const auto allow = [&](int width, int height) {
        claim = budget_.claim(decodedBytes(width, height));
        return claim != nullptr;
    };
    std::optional<DecodedPixels> decoded;
    if (extension == ".png") {
        decoded = decodePng(bytes, allow);
    } else if (std::optional<DecodedBitmap> bitmap = decodeBmp(bytes, allow)) {
        if (transparent) {
            const std::uint32_t bottomLeft =
                bitmap->picture.pixels[static_cast<std::size_t>(bitmap->picture.height - 1) *
                                       static_cast<std::size_t>(bitmap->picture.width)];
            keyOut(bitmap->picture.pixels, bitmap->twoColour ? 0xFFFFFFFFU : bottomLeft);
        }
        decoded = std::move(bitmap->picture);
    }
    if (!decoded) {
        return nullptr;
    }
    return std::make_shared<PixelPicture>(decoded->width, decoded->height, std::move(decoded->pixels),
                                          std::move(claim));
}

// A 10 x 10 red square inside a one-pixel black outline; a transparent image keys out the outline's black,
// the colour of its bottom-left pixel, so only the 8 x 8 red shows.
PictureRef FilePictureLoader::placeholder(bool transparent) {
    constexpr int kSize = 10;
    const std::uint32_t outline = transparent ? 0 : 0xFF000000U;
    std::vector<std::uint32_t> pixels(kSize * kSize, outline);
    for (int y = 1; y < kSize - 1; ++y) {
        for (int x = 1; x < kSize - 1; ++x) {
            pixels[static_cast<std::size_t>(y * kSize + x)] = 0xFFFF0000U;
        }
    }
    return std::make_shared<PixelPicture>(kSize, kSize, std::move(pixels));
}

} // namespace brelko
