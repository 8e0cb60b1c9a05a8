#include "display/image_id.h"

namespace brelko {

namespace {

constexpr std::array<std::string_view, kImageCount> kImageNames = {
#define BRELKO_IMAGE_NAME(name) #name,
    BRELKO_IMAGE_IDS(BRELKO_IMAGE_NAME)
#undef BRELKO_IMAGE_NAME
};

} // namespace

std::string_view imageName(ImageId id) {
    return kImageNames[index(id)];
}

} // namespace brelko
