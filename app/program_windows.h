#pragma once

#include <memory>

namespace brelko {

struct Program;
class TForm1;
class TAboutForm;
class TKeysForm;
class TManualForm;
class TSplashForm;

// The five windows of a run and their one owner: created in start-up order, each finishing its
// creation before the next exists; they go in the reverse order.
struct ProgramWindows {
    explicit ProgramWindows(Program& program);
    ~ProgramWindows();

    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TAboutForm> about;
    std::unique_ptr<TKeysForm> keys;
    std::unique_ptr<TManualForm> manual;
    std::unique_ptr<TSplashForm> splash;
};

} // namespace brelko
