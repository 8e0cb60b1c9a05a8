#pragma once

#include "display/picture.h"

#include <memory>
#include <string>

namespace brelko::test {

// A picture that is only a size and a name, so tests can tell which picture an image holds.
class FakePicture : public Picture {
public:
    FakePicture(int width, int height, std::string tag)
        : width_(width), height_(height), tag(std::move(tag)) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

    static PictureRef make(int width, int height, std::string tag) {
        return std::make_shared<FakePicture>(width, height, std::move(tag));
    }
    static std::string tagOf(const PictureRef& picture) {
        const auto* fake = dynamic_cast<const FakePicture*>(picture.get());
        return fake ? fake->tag : std::string();
    }

private:
    int width_;
    int height_;

public:
    const std::string tag;
};

} // namespace brelko::test
