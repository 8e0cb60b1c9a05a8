#pragma once

#include <string>

namespace brelko {

// What the command line asks of this run.
struct CommandLine {
    bool exitNow = false;   // --help, --version or a wrong option: already answered
    int exitCode = 0;       // the run's exit code when exitNow
    std::string skinFolder; // --skin DIR, its bytes as given; empty for the executable's own data folder
};

// Reads the program's options before any window system is reached, so --help and --version work without
// a display. --help and --version print to standard output; an unknown option or a stray argument prints
// one line and the usage to standard error and exits with 2. Qt's own options are let through for the
// application object to take.
CommandLine readCommandLine(int argc, char** argv);

} // namespace brelko
