#pragma once

#include "sound/sound_library.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace brelko::test {

// Records every call of the sound library. Samples load unless their file is listed in missing; a
// played sample sounds until soundingEnds() is called, or not at all with endsAtOnce.
class RecordingSoundLibrary : public SoundLibrary {
public:
    struct Call {
        std::string what; // "init", "setOutput", "load", "play", "suspend", "resume", "free", "close"
        std::string arg;  // "22050 64", the output's caption, the sample's file, or empty
        std::int64_t at;  // the virtual time of the call, when now is set
        int volume = 0;   // a play's volume
    };

    bool init(int mixRate, int maxChannels) override {
        record("init", std::to_string(mixRate) + " " + std::to_string(maxChannels));
        return true;
    }
    bool setOutput(SoundChoice output) override {
        record("setOutput", soundChoiceEntry(output).caption);
        return unopenable.count(output) == 0;
    }
    SampleHandle loadSample(const std::string& file) override {
        record("load", file);
        if (missing.count(file) != 0) {
            return nullptr;
        }
        files_.push_back(file);
        return reinterpret_cast<SampleHandle>(&files_.back());
    }
    void play(SampleHandle sample, int volume) override {
        record("play", fileOf(sample));
        calls.back().volume = volume;
        sounding_ = sounding_ || (sample != nullptr && !endsAtOnce);
    }
    bool playing() override { return sounding_; }
    void suspend() override { record("suspend", ""); }
    void resume() override { record("resume", ""); }
    void soundingEnds() { sounding_ = false; }
    void freeSample(SampleHandle sample) override { record("free", fileOf(sample)); }
    void close() override { record("close", ""); }

    // The file a handle was loaded from; empty for a null handle.
    static std::string fileOf(SampleHandle sample) {
        return sample ? *reinterpret_cast<const std::string*>(sample) : std::string();
    }

    // The files played, in order.
    std::vector<std::string> played() const {
        std::vector<std::string> files;
        for (const Call& call : calls) {
            if (call.what == "play") {
                files.push_back(call.arg);
            }
        }
        return files;
    }

    // The calls of one kind, in order.
    std::vector<Call> callsOf(const std::string& what) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.what == what) {
                found.push_back(call);
            }
        }
        return found;
    }

    std::vector<Call> calls;
    std::set<std::string> missing;
    std::set<SoundChoice> unopenable;
    bool endsAtOnce = false;
    std::function<std::int64_t()> now;

private:
    void record(const std::string& what, const std::string& arg) {
        calls.push_back({what, arg, now ? now() : 0});
    }

    std::deque<std::string> files_;
    bool sounding_ = false;
};

} // namespace brelko::test
