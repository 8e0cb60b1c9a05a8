#pragma once

namespace brelko {

// On X11, asks the server to report a held key as repeated presses and one release at the real
// release. By default X11 sends a release and a press for every repeat, and telling those from a real
// release needs the press to be in the queue already, which a busy machine does not guarantee: a held
// Game A button would then let go on its own. Elsewhere it does nothing.
void requestDetectableAutoRepeat();

} // namespace brelko
