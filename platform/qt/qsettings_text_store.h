#pragma once

#include "platform/text_store.h"

#include <map>
#include <memory>

class QSettings;

namespace brelko {

// The per-user settings in a QSettings file of the native format for organisation "Orvantis" and
// application "Brelko50", that is $XDG_CONFIG_HOME/Orvantis/Brelko50.conf (by default under
// ~/.config), each value stored as plain text (Key4=27).
//
// Every write is synced to the disk before it returns; a write of the text the file already holds
// leaves the file alone. A write that cannot reach the disk (a read-only
// file or folder) returns false and does not throw: the new text stays in memory and is what this
// run reads back, while the file keeps its old value; it is written again with the next write, so it
// reaches the file once the disk can be written again. Each write replaces the file whole (a new file
// renamed over the old), so a writer killed at any moment leaves the old or the new file, never a torn
// one; an empty lock such a writer may leave behind is removed after a quarter of a second. Before
// open() and after close() reads give nothing, so every read takes its default, and writes return false.
class QSettingsTextStore : public TextStore {
public:
    QSettingsTextStore();
    ~QSettingsTextStore() override;

    // Opens the store, creating its folder and its file when they are missing.
    void open();
    void close();

    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, const std::string& text) override;

    // The file the values live in; empty while the store is closed.
    std::string fileName() const;

private:
    bool holds(const std::string& name, const std::string& text);

    std::unique_ptr<QSettings> settings_;
    std::map<std::string, std::string> unsaved_;
};

} // namespace brelko
