#pragma once

namespace brelko {

class QSettingsTextStore;

// The ways a run ends besides its own commands: SIGTERM and SIGHUP (a session or a terminal that
// closes) and SIGINT (Ctrl+C) end the event loop as the Exit command does, so the run ends through the
// same path and the settings store saves what is still unsaved as it closes; a session manager's request
// to save its clients saves them at once. Needs the application object.
void endCleanlyAtSessionEnd(QSettingsTextStore& store);

} // namespace brelko
