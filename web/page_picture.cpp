#include "web/page_picture.h"

#include "display/png_check.h"

#include <emscripten/emscripten.h>
#include <memory>

namespace brelko {

namespace {

// The page's picture table: a handle (0 for a file that did not decode) and the size it stands for.
EM_JS(int, pagePictureOf, (const char* path, int transparent, int density),
      { return Module.page.pictures.picture(UTF8ToString(path), transparent != 0, density); });
// One side (0 the width, 1 the height) of a fetched file's picture in its own pixels, as its header
// gives it; 0 for none.
EM_JS(int, pageDecodedSide, (const char* path, int side), {
    const size = Module.page.pictures.sizeOf(UTF8ToString(path));
    return size ? size[side] : 0;
});
EM_JS(int, pagePlaceholder, (int transparent),
      { return Module.page.pictures.placeholder(transparent != 0); });
EM_JS(int, pagePictureWidth, (int handle), { return Module.page.pictures.width(handle); });
EM_JS(int, pagePictureHeight, (int handle), { return Module.page.pictures.height(handle); });
EM_JS(int, pageGameMenuPicture, (), { return Module.page.pictures.gameMenu(); });
EM_JS(void, pagePictureRelease, (int handle), { Module.page.pictures.release(handle); });

PictureRef fromHandle(int handle, int density = 1) {
    if (handle == 0) {
        return nullptr;
    }
    return std::make_shared<PagePicture>(handle, pagePictureWidth(handle), pagePictureHeight(handle),
                                         density);
}

bool isPng(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string suffix = path.substr(dot + 1);
    for (char& c : suffix) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return suffix == "png";
}

} // namespace

PagePicture::~PagePicture() {
    pagePictureRelease(handle_);
}

// A PNG whose chunks claim more than the file holds is refused before the browser sees it, as on the
// desktop.
PictureRef PagePictureLoader::load(const std::string& path, bool transparent) {
    return loadAt(path, transparent, 1);
}

PictureRef PagePictureLoader::loadAt(const std::string& path, bool transparent, int density) {
    if (isPng(path) && !pngFileChunksFit(path)) {
        return nullptr;
    }
    return fromHandle(pagePictureOf(path.c_str(), transparent ? 1 : 0, density), density);
}

std::optional<PictureSize> PagePictureLoader::headerSize(const std::string& path) {
    const int width = pageDecodedSide(path.c_str(), 0);
    if (width == 0) {
        return std::nullopt;
    }
    return PictureSize{width, pageDecodedSide(path.c_str(), 1)};
}

PictureRef PagePictureLoader::placeholder(bool transparent) {
    return fromHandle(pagePlaceholder(transparent ? 1 : 0));
}

PictureRef gameMenuPicture() {
    return fromHandle(pageGameMenuPicture());
}

int pageHandleOf(const PictureRef& picture) {
    const auto* page = dynamic_cast<const PagePicture*>(picture.get());
    return page == nullptr ? 0 : page->handle();
}

} // namespace brelko
