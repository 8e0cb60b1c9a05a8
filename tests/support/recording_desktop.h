#pragma once

#include "platform/desktop.h"

#include <string>
#include <vector>

namespace brelko::test {

// Records what the program asks of the desktop; nothing blocks.
class RecordingDesktop : public Desktop {
public:
    void showError(const std::string& text) override { errors.push_back(text); }
    void open(const std::string& target) override { opened.push_back(target); }
    void beep() override { ++beeps; }
    void requestTermination() override { terminated = true; }
    bool terminationRequested() const override { return terminated; }

    std::vector<std::string> errors;
    std::vector<std::string> opened;
    int beeps = 0;
    bool terminated = false;
};

} // namespace brelko::test
