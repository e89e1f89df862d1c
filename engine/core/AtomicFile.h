// Whole-file writes that either replace the file completely or leave the old
// one untouched: the data goes to a temporary file beside the target, is
// flushed to disk, and is renamed over the target. Used for settings, the
// device id and save files. Also moves unreadable files aside so that a fresh
// write never destroys what could not be read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quillfen::engine {

class AtomicFile {
public:
    // What a name led to when the game last read or wrote it: the final target
    // of its links, and the file there (its device and inode) or that there was
    // none. A write renames a new file over the target, so the inode is new
    // after every write: the writer keeps the identity Write hands back.
    struct Identity {
        std::filesystem::path target;
        bool present = false;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    // The temporary file a write of `path` goes through.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Creates missing parent folders. On failure the old file is as it was,
    // no temporary is left behind, and `error` (when given) says why. A name
    // that is a symbolic link is written through: the link's final target is
    // replaced (the temporary beside it, in the target's folder), and the link
    // stays, so the file it points to never goes stale. The folders of a link's
    // target are never made (a mount that is not there yet stays untouched).
    // `errorNumber` (when given) gets the system's error number of a failure (0 when none applies).
    // `writtenAs` (when given) gets the identity of the file written, on success.
    // The temporary is made new for each write: whatever stands at its name is removed first (a link there
    // loses only its name), and a temporary with another name besides is never written into.
    // A write that replaces a regular file gives the new file that file's
    // permission bits (a save the player made 0600 stays 0600; set-id bits are
    // not carried); a new file takes 0644 less the umask.
    static bool Write(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr,
                      int* errorNumber = nullptr, Identity* writtenAs = nullptr);

    // Whether a write of `path` could make its temporary now: the steps a write
    // takes before its data (the link followed, the folder there, the
    // temporary's name freed, the temporary made), undone at once. `error` and
    // `errorNumber` as for Write. For a caller that must learn before long work
    // (a download) that its write cannot land.
    static bool CanWrite(const std::filesystem::path& path, std::string* error = nullptr, int* errorNumber = nullptr);

    // The identity to keep for `path` before the game first writes it: what it leads to now, or, when its
    // links cannot be followed, nothing there (a file that comes later is then not the game's).
    static Identity KnownAt(const std::filesystem::path& path);

    // What `path` leads to now, or nothing when its links cannot be followed
    // (a loop, a link that cannot be read; `error` says why).
    static std::optional<Identity> IdentityOf(const std::filesystem::path& path, std::string* error = nullptr);

    // Why a write of `path` would not land on the file `known` describes, or
    // empty when it would: the name leads elsewhere now (a link put in place of
    // a file, or a link retargeted), or another file stands at the target (one
    // put there, or one where the game had made none). A name where nothing is
    // now is empty too: a write there covers nothing. Empty as well when the
    // links cannot be followed or a folder stands there: the write itself
    // refuses those, with why.
    static std::string WhyChanged(const std::filesystem::path& path, const Identity& known);

    // The whole file, or nothing when it cannot be read (`error` says why;
    // a missing file gives an empty error, a name that cannot even be looked
    // at, such as one in a folder that cannot be reached, behind a link whose
    // target is missing, or with a file where a folder of its path should be,
    // does not). A file of more than `maxBytes` is not read: nothing, `error`
    // says so and `tooLarge` (when given) is set; what it holds is too much to
    // be what was written, so callers treat it as bad content.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr,
                                           std::uintmax_t maxBytes = UINTMAX_MAX, bool* tooLarge = nullptr);

    // The first symbolic link on the way to `path` (the name itself or one of
    // its folders) whose target is missing, or none. Through such a link "no
    // such file" says nothing of what is there once the target comes.
    static std::optional<std::filesystem::path> DanglingLinkOn(const std::filesystem::path& path);

    // Why `path` cannot be looked at when its look fails with "no such file"
    // or "not a directory" for a reason that is not "nothing there" (a link
    // whose target is missing, a file where a folder should be), or empty.
    static std::string WhyUnreachable(const std::filesystem::path& path, const std::error_code& ec);

    // Renames the file to path + "." + suffix (then "-1", "-2", ... when that
    // name is taken). Returns the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string_view suffix);

    // Removes the temporaries that earlier writes of `folder / name` left in
    // `folder` when their writers died mid-write: exactly "<name>.<pid>.tmp"
    // (the process id as TempPathFor writes it), a regular file with no other
    // name, of a process that no longer runs, or this process's own from before
    // it started (a process id comes back after a restart). A temporary of a
    // process that still runs is left alone: it may be writing it now. Nothing
    // else is touched, whatever its name starts with ("<name>.bak.1.tmp",
    // "<name>-old.1.tmp" are someone else's), and nothing outside `folder`.
    // Returns how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view name);
    // The same for the writes of every name in `folder` that `isWritten` takes
    // (the saves: one file per record type, not all known in advance).
    static int RemoveStaleTemporaries(const std::filesystem::path& folder,
                                      const std::function<bool(std::string_view name)>& isWritten);
};

}  // namespace quillfen::engine
