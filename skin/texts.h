#pragma once

#include <QByteArray>

namespace brelko::skin {

// Readme.txt: what the program is, how to run it, the keys, the files and where the settings live.
QByteArray readmeText();

// Whatsnew.txt: the version history, newest first.
QByteArray whatsnewText();

} // namespace brelko::skin
