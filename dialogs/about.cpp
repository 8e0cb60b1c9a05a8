#include "dialogs/about.h"

#include "app/program.h"

namespace brelko {

TAboutForm::TAboutForm(Program& program) : QDialog(nullptr), program_(program) {
    FormCreate();
}

void TAboutForm::FormCreate() {}

} // namespace brelko
