#pragma once

#include <optional>
#include <string>

namespace brelko {

// What the command line asks of this run.
struct CommandLine {
    bool exitNow = false; // --help, --version or a wrong option: already answered
    int exitCode = 0;     // the run's exit code when exitNow
    // --skin DIR, its bytes as given, an empty DIR too; nothing for the executable's own data folder.
    std::optional<std::string> skinFolder;
};

// Reads the program's options before any window system is reached, so --help and --version work without
// a display. --help and --version print to standard output; an unknown option or a stray argument prints
// one line and the usage to standard error and exits with 2. Qt's own options are let through for the
// application object to take.
CommandLine readCommandLine(int argc, char** argv);

} // namespace brelko
