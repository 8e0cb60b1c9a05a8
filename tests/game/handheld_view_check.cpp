// Compile-time checks of the handheld's boundary: outside the core and its tests' one door, the state can
// be read but not written, a timer seen through the read-only view cannot be started or rewired, and the
// described routines cannot be run; a host presses buttons and keys.
#include "game/handheld.h"

#include <concepts>

namespace brelko {
namespace {

template <typename H>
concept WritesScore = requires(H& h) {
    h.score = 1;
};
template <typename H>
concept WritesMode = requires(H& h) {
    h.currentMode = ModeGameA;
};
template <typename H>
concept ReachesTimer = requires(H& h) {
    h.tickTimer->setEnabled(true);
};
template <typename H>
concept StartsViewedTimer = requires(H& h) {
    h.state().tickTimer->setEnabled(true);
};
template <typename H>
concept RewiresViewedTimer = requires(H& h) {
    h.state().tickTimer->onTimer = [] {};
};
template <typename H>
concept DrawsThroughView = requires(H& h) {
    h.state().segments.showAll(true);
};
template <typename H>
concept RunsRoutines = requires(H& h) {
    h.setLevel();
    h.gameAPressed();
    h.gameTick();
};
template <typename H>
concept PressesAsAHost = requires(H& h) {
    h.press(LogicalButton::GameA);
    h.release(LogicalButton::GameA);
    h.keyDown(65);
    h.keyUp(65);
};
template <typename H>
concept ReadsThroughView = requires(const H& h) {
    { h.state().score } -> std::convertible_to<int>;
    { h.state().tickTimer->enabled() } -> std::same_as<bool>;
};

static_assert(!WritesScore<Handheld> && !WritesMode<Handheld> && !ReachesTimer<Handheld>);
static_assert(!StartsViewedTimer<Handheld> && !RewiresViewedTimer<Handheld> && !DrawsThroughView<Handheld>);
static_assert(!RunsRoutines<Handheld> && PressesAsAHost<Handheld>);
static_assert(ReadsThroughView<Handheld>);
// The checks themselves can fail: the writable state passes the ones the handheld must not.
static_assert(WritesScore<HandheldState> && WritesMode<HandheldState> && ReachesTimer<HandheldState>);
static_assert(RunsRoutines<HandheldRoutines>);

} // namespace
} // namespace brelko
