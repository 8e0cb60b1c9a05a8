#pragma once

namespace brelko {

class Handheld;
class Settings;

// A running game pauses when the handheld goes into the background (a menu or a side window opens, the
// keyboard goes to another program, the page is hidden), unless the player switched that off.
void pauseInBackground(Handheld& handheld, Settings& settings);

} // namespace brelko
