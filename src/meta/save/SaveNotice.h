// What the save file manager has to tell the player about a save it found at
// start-up and could not use (the file, what happened to it, and where the kept
// copy lies), and about the first save that could not be written. The manager collects them as they happen; the lobby takes them once
// and shows them (the save-trouble notice of the start screen).
#pragma once

#include <filesystem>

namespace quillfen {

struct SaveNotice {
    enum class Kind {
        SetAside,      // unreadable; moved to `keptAs`, and the game goes on with a fresh record
        Held,          // unreadable and it could not be moved: it stays at `file`, nothing is saved over it
        Unreachable,   // the file or its folder could not be reached: nothing is saved over it
        DeviceIdHeld,  // the device-id file `file` could not be read: the device record `keptAs` is held
        // A save `file` could not be written: the player's progress is not being saved, and why.
        NotSavedDiskFull,   // no space left on the disk
        NotSavedReadOnly,   // the folder or the file cannot be written to (read-only, no permission)
        NotSavedSizeLimit,  // the system's limit on a file's size
        NotSaved,           // another error of the disk
        OtherGame,          // another game uses the data folder `file`: nothing is saved in this game
        NoLock,             // no lock could be had on the data folder `file`, or its owner cannot be checked: another
                            // copy there cannot be ruled out
        // The owner file `keptAs` of the data folder `file` was written on another machine: another copy there
        // cannot be ruled out, and the player may say none runs (the record is then replaced by this game's).
        OwnerElsewhere,
    };
    Kind kind = Kind::SetAside;
    std::filesystem::path file;
    std::filesystem::path keptAs;  // where the copy lies: the moved file for SetAside, the device record for
                                   // DeviceIdHeld, the owner file for OwnerElsewhere, else `file`

    bool operator==(const SaveNotice&) const = default;
};

}  // namespace quillfen
