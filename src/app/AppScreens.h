// The screen types the game's templates name, registered once at start-up
// before the first template loads: the shared widgets, the battle HUD, the
// round screens, the equipment screens and the explore dialogs (with their
// dialog handlers).
#pragma once

namespace quillfen {

class AppScreens {
public:
    static void Register();
};

}  // namespace quillfen
