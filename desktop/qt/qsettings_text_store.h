#pragma once

#include "platform/text_store.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brelko {

// The per-user settings in the file of settingsFilePath() ($XDG_CONFIG_HOME/Orvantis/Brelko50.conf, by
// default under ~/.config), in QSettings' native format with every value as plain text (Key4=27), shared
// with every other run of the program.
//
// Values are read from the file as it is at the moment of the read, and written, by the one reader and
// writer of its format (platform/settings_file.h). A write is a save: under the file's lock (the one
// QSettings takes, so every run of the program shares it), the file is read as it is at that moment, the
// values this run has not yet saved are set in it, and it is written whole, synced and renamed over the
// old one, so every other value stays as the file holds it and a writer killed at any moment leaves the
// old or the new file; a save that changes no byte leaves the file alone. A save that cannot reach the
// disk (a read-only file or folder, a full disk, a lock held by another run for longer than a quarter of
// a second) returns false and does not throw: its values stay in memory, are what this run reads back,
// and are saved again with every later save and when the store closes, which waits a few seconds for a
// held lock. A lock left empty by a killed writer is removed after a quarter of a second, one dated in
// the future at once; a writer's temporary file or lock-clearing lock left by a kill, once a minute old.
//
// Only a regular file of at most kMaxSettingsFileBytes is read or replaced, links followed; a FIFO,
// socket, device or folder in its place, or a link to one, and a larger file, are never opened: the run
// keeps its values in memory, as for a read-only file. Before open() and after close() reads give
// nothing, so every read takes its default, and writes return false.
//
// Nothing is lost without a word: each time the values cannot be stored (a file that may not be read or
// written when the store opens, or a failed save) onTrouble is told why, in a message naming the file,
// and the first time in a run the message is also one line on standard error; when the store closes with
// values still unsaved, a line on standard error names them.
class QSettingsTextStore : public TextStore {
public:
    QSettingsTextStore();
    ~QSettingsTextStore() override;

    // Opens the store, creating its folder and an empty file when nothing is in the file's place.
    void open();
    // Saves what is still unsaved, then closes the store.
    void close();

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;
    bool writeUnless(const std::string& name, const std::string& text, const KeepsStored& keeps) override;

    // Saves the values still unsaved; true when nothing is left unsaved.
    bool save();

    // The names of the values still unsaved, in order.
    std::vector<std::string> unsavedNames() const;

    // Told the message of every trouble storing the values.
    std::function<void(const std::string& message)> onTrouble;

    // The file the values live in; empty while the store is closed.
    std::string fileName() const;

private:
    struct Unsaved {
        std::string text;
        KeepsStored keeps;
    };

    // The value as the file holds it now; nothing when the file holds none or may not be read.
    std::optional<std::string> stored(const std::string& name);
    // Drops the unsaved values whose rule keeps what the file's text holds.
    void dropKeptBy(const std::string& text);
    bool saveWaiting(int lockWaitMs);
    // Saves under the lock; the reason when the save failed.
    std::optional<std::string> saveLocked();
    // Tells of a trouble: the file, then why.
    void troubled(const std::string& why);

    std::filesystem::path path_;
    bool open_ = false;
    bool troubleTold_ = false;
    std::map<std::string, Unsaved> unsaved_;
};

} // namespace brelko
