// The start screen's word to the player about saves and settings that could not
// be used at start-up: a save set aside (and where the kept copy lies), a save
// held because it could not be read or moved, a save folder that could not be
// reached, the same for the settings file, and a save the disk refused (the
// player's progress is not being saved: the disk is full, the folder cannot be
// written, a limit on a file's size), another game that owns the data folder
// (this one saves nothing), and an owner file another machine wrote, with the
// player's way out ("Use this folder", once no other copy runs: it replaces it
// with this game's). One common dialog, in the
// player's language, shown once a game: the notices are taken from the save
// file manager and the settings store when shown. The start screen schedules it
// from its set-up; nothing else calls it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/save/SaveNotice.h"

namespace quillfen {

namespace engine {
class SettingsStore;
}

class SaveTroubleNotice {
public:
    SaveTroubleNotice() = delete;

    // Shows the pending notices a moment after the start screen opened, once the common dialog is free
    // (the start screen's own questions go first), unless the screen has closed by then.
    static void ScheduleFor(std::weak_ptr<bool> screenOpen);
    // Asks for the dialog when there is anything to tell (shown at once, or once the open dialog is
    // answered); true when it did. Takes the notices.
    static bool ShowPending();
    // The dialog's text: one paragraph per notice, the settings file's last; empty when there is none.
    static std::string Describe(const std::vector<SaveNotice>& saves, const engine::SettingsStore* settings);
};

}  // namespace quillfen
