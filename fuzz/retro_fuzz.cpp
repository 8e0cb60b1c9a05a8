// libFuzzer entry for what the libretro core reads from outside: the first byte picks the PNG decoder,
// the bitmap decoder or the saved state's decoder; the rest is the file or the block. Whatever a header
// claims, a picture decodes to the size it allowed or not at all, within the picture budget's bytes, and a
// block decodes to a state the handheld can hold or to nothing.
#include "game/saved_state.h"
#include "libretro/bmp_decoder.h"
#include "libretro/png_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

constexpr std::int64_t kBudgetBytes = std::int64_t{256} * 1024 * 1024;

// The size a decoder asked for, which the picture it gives must have.
struct Allowed {
    int width = 0;
    int height = 0;
    bool operator()(int w, int h) {
        width = w;
        height = h;
        return w > 0 && h > 0 && std::int64_t{w} * h * 4 <= kBudgetBytes;
    }
};

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    Allowed allowed;
    const auto allow = [&allowed](int w, int h) { return allowed(w, h); };
    switch (data[0] % 3) {
    case 0:
        if (const auto png = brelko::decodePng(input, allow)) {
            check(png->width == allowed.width && png->height == allowed.height &&
                  png->pixels.size() ==
                      static_cast<std::size_t>(png->width) * static_cast<std::size_t>(png->height));
        }
        break;
    case 1:
        if (const auto bmp = brelko::decodeBmp(input, allow)) {
            const brelko::DecodedPixels& picture = bmp->picture;
            check(picture.width == allowed.width && picture.height == allowed.height &&
                  picture.pixels.size() ==
                      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
        }
        break;
    default:
        if (const auto state = brelko::SavedState::decode(input)) {
            check(brelko::SavedState::decode(state->encode()) == state);
        }
        break;
    }
    return 0;
}
