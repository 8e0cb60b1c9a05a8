#include "dialogs/manual.h"

#include "app/program.h"

namespace brelko {

TManualForm::TManualForm(Program& program) : QDialog(nullptr), program_(program) {
    FormCreate();
}

void TManualForm::FormCreate() {}

int TManualForm::clientWidth() const {
    return width();
}
int TManualForm::clientHeight() const {
    return height();
}
void TManualForm::setClientWidth(int width) {
    resize(width, height());
}
void TManualForm::setClientHeight(int height) {
    resize(width(), height);
}
void TManualForm::placePageDisplay(int, int, int, int) {}
void TManualForm::setPage(int, PictureRef, int, int) {}

} // namespace brelko
