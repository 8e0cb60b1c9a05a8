#include "dialogs/keys.h"

#include "app/program.h"

namespace brelko {

TKeysForm::TKeysForm(Program& program) : QDialog(nullptr), program_(program) {
    FormCreate();
}

void TKeysForm::FormCreate() {}

} // namespace brelko
