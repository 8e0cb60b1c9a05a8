#pragma once

#include "display/face.h"
#include "game/handheld.h"
#include "host/manual_clock.h"
#include "settings/settings.h"
#include "sound/sound_output.h"
#include "tests/support/fake_picture.h"
#include "tests/support/handheld_access.h"
#include "tests/support/memory_text_store.h"
#include "tests/support/recording_desktop.h"
#include "tests/support/recording_sound_library.h"
#include "tests/support/scripted_random.h"
#include "tests/support/settable_local_time.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace brelko::test {

// A whole handheld on virtual time: every service is a fake that records what it was asked. The digit
// glyphs carry pictures tagged "0".."9" so the panel can be read back as text.
struct HandheldFixture {
    HandheldFixture() {
        for (int d = 0; d <= 9; ++d) {
            face.setPicture(state.segments.tables().numberGlyphs[d],
                            FakePicture::make(20, 30, std::to_string(d)));
        }
        soundLibrary.now = [this] { return clock.now(); };
    }

    // Opens the sound output as the splash dialog does for a real driver, so plays are recorded.
    void enableSound() {
        sound.choose(SoundChoice::SoundServer);
        sound.openOutput();
        soundLibrary.calls.clear();
    }

    void enterMode(GameMode mode) { handheld.setMode(mode); }

    bool lit(ImageId id) const { return face.image(id).visible; }

    // The segments of the station at (column, row).
    const StationSegments& atStation(int column, int row) const {
        for (std::size_t i = 0; i < kStations.size(); ++i) {
            if (kStations[i].column == column && kStations[i].row == row) {
                return state.segments.tables().stationImages[i];
            }
        }
        throw std::out_of_range("no station at column " + std::to_string(column) + ", row " +
                                std::to_string(row));
    }

    // The four digit positions, left to right: the digit shown, ' ' when clear, '?' for another picture.
    std::string panel() const {
        std::string text;
        for (int position = 1; position <= 4; ++position) {
            const PictureRef& picture = face.image(state.segments.tables().digitSlot(position)).picture;
            const std::string tag = FakePicture::tagOf(picture);
            text += !picture ? ' ' : (tag.size() == 1 ? tag[0] : '?');
        }
        return text;
    }

    // Every image of the face, lit '#' or dark '.', then the panel; the game indicators left out when asked,
    // since a pause blinks them.
    std::string faceText(bool withIndicators = true) const {
        std::string text;
        for (int i = 0; i < kImageCount; ++i) {
            const auto id = static_cast<ImageId>(i);
            if (!withIndicators && (id == ImageId::im_panel_game_a || id == ImageId::im_panel_game_b)) {
                continue;
            }
            text += lit(id) ? '#' : '.';
        }
        return text + panel();
    }

    // The files of the samples played since the last clear, in order.
    std::vector<std::string> played() const { return soundLibrary.played(); }

    Face face;
    ManualClock clock;
    MemoryTextStore store;
    Settings settings{store};
    RecordingSoundLibrary soundLibrary;
    RecordingDesktop desktop;
    SoundOutput sound{soundLibrary, settings, desktop, clock};
    ScriptedRandom random;
    SettableLocalTime localTime;
    Handheld handheld{face, clock, settings, sound, random, localTime};
    // The handheld's state, writable for setting up a case.
    HandheldState& state = HandheldAccess::state(handheld);
    // The described routines, for running one alone.
    HandheldRoutines& routines = HandheldAccess::routines(handheld);
};

} // namespace brelko::test
