#pragma once

#include "display/picture.h"
#include "display/picture_budget.h"

namespace brelko {

// Decodes the skin's picture files without a toolkit: PNG with its own alpha, and uncompressed Windows
// bitmaps, opaque or, for a transparent image, with the colour of the bottom-left pixel keyed out (white
// for a two-colour one). Every picture claims its bytes from the budget before it is decoded; a file that
// is missing, special, damaged, of another kind (JPEG among them) or over the budget decodes to nothing.
class FilePictureLoader : public PictureLoader {
public:
    PictureRef load(const std::string& path, bool transparent) override;
    PictureRef placeholder(bool transparent) override;

private:
    PictureBudget budget_;
};

} // namespace brelko
