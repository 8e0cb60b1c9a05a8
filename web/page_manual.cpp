#include "web/page_manual.h"

namespace brelko {

void PageManual::setPage(int n, PictureRef picture, int, int) {
    if (n >= 1 && n <= 8) {
        pages_[n] = std::move(picture);
    }
}

const PictureRef& PageManual::page(int n) const {
    return pages_[n >= 1 && n <= 8 ? n : 0];
}

} // namespace brelko
