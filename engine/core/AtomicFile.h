// Whole-file writes that either replace the file completely or leave the old
// one untouched: the data goes to a temporary file beside the target, is
// flushed to disk, and is renamed over the target. Used for settings, the
// device id and save files. Also moves unreadable files aside so that a fresh
// write never destroys what could not be read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillfen::engine {

class AtomicFile {
public:
    // The temporary file a write of `path` goes through.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Creates missing parent folders. On failure the old file is as it was,
    // no temporary is left behind, and `error` (when given) says why.
    static bool Write(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);

    // The whole file, or nothing when it cannot be read (`error` says why;
    // a missing file gives an empty error, a name that cannot even be looked
    // at, such as one in a folder that cannot be reached, does not).
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);

    // Renames the file to path + "." + suffix (then "-1", "-2", ... when that
    // name is taken). Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);

    // Removes the temporaries ("<name>.<pid>.tmp", name starting with `prefix`)
    // that earlier writers left in `folder` when they died mid-write: those of
    // processes that no longer run, and this process's own from before it
    // started (a process id comes back after a restart). A temporary of a
    // process that still runs is left alone: it may be writing it now. Returns
    // how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view prefix);
};

}  // namespace quillfen::engine
