#include "dialogs/splash.h"

#include "app/program.h"

namespace brelko {

TSplashForm::TSplashForm(Program& program) : QDialog(nullptr), program_(program) {
    FormCreate();
}

void TSplashForm::FormCreate() {}

} // namespace brelko
