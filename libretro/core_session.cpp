#include "libretro/core_session.h"

#include "display/skin_loader.h"
#include "host/image_buttons.h"
#include "libretro/libretro_api.h"
#include "platform/state_bytes.h"

#include <algorithm>
#include <unistd.h>

namespace brelko {

namespace {

// The RetroPad's buttons as the desktop's controller table has them, by their place on the pad: the
// D-pad's up and down, the top, bottom and left face buttons, Start and Select.
struct PadControl {
    unsigned id;
    PadButton button;
};
constexpr PadControl kPadControls[] = {
    {RETRO_DEVICE_ID_JOYPAD_UP, PadButton::DpadUp},   {RETRO_DEVICE_ID_JOYPAD_DOWN, PadButton::DpadDown},
    {RETRO_DEVICE_ID_JOYPAD_X, PadButton::North},     {RETRO_DEVICE_ID_JOYPAD_B, PadButton::South},
    {RETRO_DEVICE_ID_JOYPAD_Y, PadButton::West},      {RETRO_DEVICE_ID_JOYPAD_START, PadButton::Start},
    {RETRO_DEVICE_ID_JOYPAD_SELECT, PadButton::Back},
};

constexpr std::array<std::uint8_t, 8> kMagic{'B', 'R', 'L', 'K', 'R', 'E', 'T', 'R'};
constexpr std::uint32_t kVersion = 1;
constexpr std::int64_t kMicrosPerSecond = 1'000'000;

// The working folder for the loaders, which resolve the skin's and the samples' files against it as the
// desktop does from its data folder; the front end's own folder comes back at the end of the scope.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) {
        std::error_code error;
        previous_ = std::filesystem::current_path(error);
        std::filesystem::current_path(folder, error);
    }
    ~InFolder() {
        std::error_code error;
        std::filesystem::current_path(previous_, error);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

void putScore(std::uint8_t* at, std::int32_t score) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(score) >> (8 * i));
    }
}

std::int32_t scoreAt(const std::uint8_t* at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        value |= std::uint32_t{at[i]} << (8 * i);
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

CoreSession::CoreSession(const Folders& folders, RetroDesktop& desktop)
    : folders_(folders), desktop_(desktop), store_(folders.save / "Brelko50.conf") {
    face_.onChange = [this](ImageId, const Rect& rect) { composer_.changed(rect); };
    pad_.onButton = [this](LogicalButton button, bool down) {
        padHeld_[static_cast<std::size_t>(button)] = down;
    };
    pointerHolds_.fill(-1);
}

CoreSession::~CoreSession() {
    sound_.closeOutput();
}

std::unique_ptr<CoreSession> CoreSession::open(const Folders& folders, RetroDesktop& desktop) {
    std::unique_ptr<CoreSession> session(new CoreSession(folders, desktop));
    if (!session->load()) {
        return nullptr;
    }
    return session;
}

bool CoreSession::load() {
    const InFolder inData(folders_.data);
    loadGameSkin({(folders_.data / "Config.ini").string()}, false, face_, window_, pictures_, desktop_);
    if (desktop_.terminationRequested() || canvas_.width() == 0 || canvas_.height() == 0) {
        return false;
    }
    handheld_.startUp();
    sound_.readSettings();
    sound_.choose(SoundChoice::SoundServer);
    if (!folders_.lend.empty()) {
        sound_.lendFrom(folders_.lend);
    }
    if (!sound_.openOutput()) {
        return false;
    }
    handheld_.setMode(ModeAllSegments);
    storedA_ = settings_.read(setting::HiScoreA);
    storedB_ = settings_.read(setting::HiScoreB);
    writeSaveMemory();
    return true;
}

void CoreSession::Window::applyLayout(const SkinLayout& layout) {
    session_.canvas_.resize(layout.width, layout.height);
    session_.composer_.setSize(session_.canvas_.width(), session_.canvas_.height());
    session_.composer_.setColours({layout.background, layout.transparentColor, layout.transparent});
}

void CoreSession::setVolume(int percent) {
    settings_.write(setting::Volume, percent);
}

void CoreSession::setMuted(bool muted) {
    settings_.write(setting::Muted, muted);
}

void CoreSession::readPad(const InputState& input) {
    for (const PadControl& control : kPadControls) {
        pad_.buttonChanged(0, control.button, input(0, RETRO_DEVICE_JOYPAD, 0, control.id) != 0);
    }
    pad_.stickMoved(0, PadStick::LeftY,
                    input(0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_LEFT, RETRO_DEVICE_ID_ANALOG_Y));
    pad_.stickMoved(0, PadStick::RightY,
                    input(0, RETRO_DEVICE_ANALOG, RETRO_DEVICE_INDEX_ANALOG_RIGHT, RETRO_DEVICE_ID_ANALOG_Y));
}

// The pointers count from the first; the first not pressed ends them. A pointer's press takes the button
// under it, if any, and holds it until it lets go, wherever it moves meanwhile.
void CoreSession::readPointers(const InputState& input) {
    bool pressed = true;
    for (std::size_t i = 0; i < kPointers; ++i) {
        const auto index = static_cast<unsigned>(i);
        pressed = pressed && input(0, RETRO_DEVICE_POINTER, index, RETRO_DEVICE_ID_POINTER_PRESSED) != 0;
        if (!pressed) {
            pointerDown_[i] = false;
            pointerHolds_[i] = -1;
            continue;
        }
        if (pointerDown_[i]) {
            continue;
        }
        pointerDown_[i] = true;
        // The pointer's range, -0x7fff to 0x7fff from edge to edge, over the frame's pixels.
        const auto at = [&](unsigned id, int size) {
            const std::int64_t value = input(0, RETRO_DEVICE_POINTER, index, id);
            return static_cast<int>(std::clamp<std::int64_t>((value + 0x7FFF) * size / 0xFFFF, 0, size - 1));
        };
        const ImageId hit =
            face_.hitTest(at(RETRO_DEVICE_ID_POINTER_X, width()), at(RETRO_DEVICE_ID_POINTER_Y, height()));
        const std::optional<LogicalButton> button = hit == ImageId::Count ? std::nullopt : buttonOfImage(hit);
        pointerHolds_[i] = button ? static_cast<std::int8_t>(*button) : std::int8_t{-1};
    }
}

// The keys let go since the last frame are released before the new ones are pressed, as they came: a key
// pressed as the arrows are let go is not taken with them for a diagonal.
void CoreSession::readKeys(const InputState& input) {
    const auto& keys = retroKeys();
    std::array<bool, kRetroKeyCount> down{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (const unsigned code : keys[i].codes) {
            down[i] = down[i] || (code != 0 && input(0, RETRO_DEVICE_KEYBOARD, 0, code) != 0);
        }
    }
    for (const bool pressing : {false, true}) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (down[i] != pressing || keysDown_[i] == pressing) {
                continue;
            }
            keysDown_[i] = pressing;
            if (pressing) {
                handheld_.keyDown(keys[i].virtualKey);
            } else {
                handheld_.keyUp(keys[i].virtualKey);
            }
        }
    }
}

// A button is held while the pad or a pointer holds it; the handheld hears of each change once.
void CoreSession::pressChanged() {
    for (std::size_t b = 0; b < held_.size(); ++b) {
        const bool wanted = padHeld_[b] || std::find(pointerHolds_.begin(), pointerHolds_.end(),
                                                     static_cast<std::int8_t>(b)) != pointerHolds_.end();
        if (wanted == held_[b]) {
            continue;
        }
        held_[b] = wanted;
        if (wanted) {
            handheld_.press(static_cast<LogicalButton>(b));
        } else {
            handheld_.release(static_cast<LogicalButton>(b));
        }
    }
}

bool CoreSession::runFrame(const InputState& input, std::int64_t usec, std::vector<std::int16_t>& audio) {
    takeSaveMemory();
    readPad(input);
    readPointers(input);
    pressChanged();
    readKeys(input);

    usecCarry_ += std::max<std::int64_t>(usec, 0);
    clock_.advance(usecCarry_ / 1000);
    usecCarry_ %= 1000;

    audioCarry_ += std::max<std::int64_t>(usec, 0) * sampleRate();
    const auto frames = static_cast<std::size_t>(audioCarry_ / kMicrosPerSecond);
    audioCarry_ %= kMicrosPerSecond;
    audio.assign(frames * 2, 0);
    mixer_.mix(audio);

    writeSaveMemory();
    if (composer_.changedAreas().empty()) {
        return false;
    }
    composer_.compose(canvas_);
    return true;
}

// A higher score the front end brought from its save is stored; the handheld reads it at its next game.
void CoreSession::takeSaveMemory() {
    if (saveMemory_ == saveMemoryWritten_) {
        return;
    }
    storedA_ = settings_.write(setting::HiScoreA, scoreAt(&saveMemory_[0]));
    storedB_ = settings_.write(setting::HiScoreB, scoreAt(&saveMemory_[4]));
}

void CoreSession::writeSaveMemory() {
    const HandheldState& state = handheld_.state();
    putScore(&saveMemory_[0], std::max(state.hiScoreA, storedA_));
    putScore(&saveMemory_[4], std::max(state.hiScoreB, storedB_));
    saveMemoryWritten_ = saveMemory_;
}

std::size_t CoreSession::stateSize() const {
    return kMagic.size() + 4 + Handheld::savedStateSize() + 8 + 8 + held_.size() + kPointers * 2 +
           kRetroKeyCount + 1 + static_cast<std::size_t>(mixer_.maxChannels()) * 6 + 4;
}

bool CoreSession::saveState(std::span<std::uint8_t> out) const {
    if (out.size() < stateSize()) {
        return false;
    }
    ByteWriter w;
    w.bytes(kMagic);
    w.u32(kVersion);
    w.bytes(handheld_.saveState());
    w.i64(usecCarry_);
    w.i64(audioCarry_);
    for (const bool b : held_) {
        w.u8(b ? 1 : 0);
    }
    for (std::size_t i = 0; i < kPointers; ++i) {
        w.u8(pointerDown_[i] ? 1 : 0);
        w.u8(static_cast<std::uint8_t>(pointerHolds_[i]));
    }
    for (const bool k : keysDown_) {
        w.u8(k ? 1 : 0);
    }
    const std::vector<SampleMixer::Voice> voices = mixer_.voices();
    w.u8(static_cast<std::uint8_t>(voices.size()));
    for (std::size_t i = 0; i < static_cast<std::size_t>(mixer_.maxChannels()); ++i) {
        const SampleMixer::Voice voice = i < voices.size() ? voices[i] : SampleMixer::Voice{};
        w.u8(voice.sample);
        w.u32(voice.position);
        w.u8(voice.volume);
    }
    w.u32(crc32(w.data()));
    std::copy(w.data().begin(), w.data().end(), out.begin());
    return true;
}

bool CoreSession::restoreState(std::span<const std::uint8_t> in) {
    if (in.size() < stateSize() ||
        crc32(in.first(stateSize() - 4)) != ByteReader(in.subspan(stateSize() - 4)).u32()) {
        return false;
    }
    ByteReader r(in.first(stateSize() - 4));
    const std::span<const std::uint8_t> magic = r.bytes(kMagic.size());
    if (!std::equal(magic.begin(), magic.end(), kMagic.begin(), kMagic.end()) || r.u32() != kVersion) {
        return false;
    }
    const std::span<const std::uint8_t> handheld = r.bytes(Handheld::savedStateSize());
    const std::int64_t usecCarry = r.i64();
    const std::int64_t audioCarry = r.i64();
    bool valid = usecCarry >= 0 && usecCarry < 1000 && audioCarry >= 0 && audioCarry < kMicrosPerSecond;
    const auto flag = [&] {
        const std::uint8_t byte = r.u8();
        valid = valid && byte <= 1;
        return byte == 1;
    };
    std::array<bool, 7> held{};
    for (bool& b : held) {
        b = flag();
    }
    std::array<bool, kPointers> pointerDown{};
    std::array<std::int8_t, kPointers> pointerHolds{};
    for (std::size_t i = 0; i < kPointers; ++i) {
        pointerDown[i] = flag();
        pointerHolds[i] = static_cast<std::int8_t>(r.u8());
        valid = valid && pointerHolds[i] >= -1 && pointerHolds[i] < 7;
    }
    std::array<bool, kRetroKeyCount> keysDown{};
    for (bool& k : keysDown) {
        k = flag();
    }
    const std::size_t count = r.u8();
    std::vector<SampleMixer::Voice> voices;
    for (std::size_t i = 0; i < static_cast<std::size_t>(mixer_.maxChannels()); ++i) {
        SampleMixer::Voice voice;
        voice.sample = r.u8();
        voice.position = r.u32();
        voice.volume = r.u8();
        if (i < count) {
            voices.push_back(voice);
        }
    }
    if (!r.ok() || !valid || count > static_cast<std::size_t>(mixer_.maxChannels()) ||
        !mixer_.voicesFit(voices) || !handheld_.restoreState(handheld)) {
        return false;
    }
    mixer_.setVoices(voices);
    usecCarry_ = usecCarry;
    audioCarry_ = audioCarry;
    held_ = held;
    pointerDown_ = pointerDown;
    pointerHolds_ = pointerHolds;
    keysDown_ = keysDown;
    // The whole frame anew, so what follows is the saved run's picture whatever this one showed.
    composer_.changed({0, 0, width(), height()});
    return true;
}

} // namespace brelko
