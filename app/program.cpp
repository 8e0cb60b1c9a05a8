#include "app/program.h"

#include <QCoreApplication>

namespace brelko {

// The configuration lies beside the executable; everything else is resolved against the current folder.
Program::Program() {
    paths.configPath = QCoreApplication::applicationDirPath().toStdString() + "/Config.ini";
}

} // namespace brelko
