// The player's stored settings: a key-value store of 32-bit ints, floats and
// strings that survives restarts (mute switches, the battle speed, the
// colour-assist flag). A key holds one kind of value; reading it as another
// kind gives the default.
//
// Owned by the Engine (Engine::Current().Settings()); tests make their own
// with a path of their choosing. The file is JSON at
// $XDG_CONFIG_HOME/quillfen/settings.json (or ~/.config/quillfen/settings.json),
// written atomically: a write that fails or is cut short leaves the old file
// whole. A value the reader cannot hold (a number past a double, NaN or
// Infinity, text with a broken surrogate or bytes that are not UTF-8) is
// skipped and the rest kept. A file that is not a settings document is moved aside (".unreadable"),
// logged, and the store starts empty. A file that cannot be read at all (an I/O
// error, a folder that cannot be reached, not a plain file), or one that cannot
// be moved aside, is held: the store plays on with the defaults and writes
// nothing over it until it is gone. A save goes only to the file the store
// read or wrote (or made, where there was none): while the name leads
// elsewhere (a link put in its place or retargeted as the game runs, another
// file moved there), saves are refused and logged. Changes are written by Save; the engine
// also saves a changed store at the end of every frame and on shutdown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/AtomicFile.h"
#include "engine/core/RepeatedErrors.h"

namespace quillfen::engine {

class SettingsStore {
public:
    // The game's own file is a few hundred bytes; one past this is set aside unread, like a damaged one.
    static constexpr std::uintmax_t MaxFileBytes = 1024u * 1024u;

    // The user's settings file; see above.
    static std::filesystem::path DefaultPath();

    // Reads the file at `path` when it exists.
    explicit SettingsStore(std::filesystem::path path);
    // Saves a changed store.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    void SetInt(std::string_view key, std::int32_t value);
    // Non-finite values cannot be stored and are refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);

    // Writes the store when it has changed since it was read or last saved;
    // false when the write failed, and the store stays changed. A failure is
    // logged once while it repeats, with how often it came when it ends.
    // Never past MaxFileBytes: a store that passes it indented is written
    // compact, and one that passes it even so is refused, the file left as is.
    bool Save();
    // Save, unless the last save failed and nothing changed since (so a
    // read-only disk does not log every frame).
    void SaveIfChanged();
    // Test seam: the settings tests check a change waits for its write.
    bool IsDirty() const { return dirty_; }

    const std::filesystem::path& Path() const { return path_; }
    // True while the file on disk could not be read and nothing is written over it.
    bool IsHeld() const { return held_; }
    // Where an unreadable file was moved to at start; empty when none was.
    const std::filesystem::path& SetAsideTo() const { return setAsideTo_; }
    // From now on nothing is written (another game owns the player's data folder, and this one's settings
    // would undo that game's): Save answers false, said once in the log. For the whole process.
    void KeepUnwritten() { unwritten_ = true; }
    // Whether the player has been told of the file above (the lobby tells once).
    bool TroubleTold() const { return troubleTold_; }
    void MarkTroubleTold() { troubleTold_ = true; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::filesystem::path path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool failedSinceChange_ = false;
    bool held_ = false;
    bool troubleTold_ = false;
    bool unwritten_ = false;
    bool unwrittenTold_ = false;
    std::filesystem::path setAsideTo_;
    // What the name led to when the store last read or wrote it.
    AtomicFile::Identity known_;
    // A save refused again and again (a full disk, a held file) is logged once, with its count when it ends.
    RepeatedErrors errors_{"settings"};
};

}  // namespace quillfen::engine
