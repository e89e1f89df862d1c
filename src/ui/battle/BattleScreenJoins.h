// The battle's joins to its screens, as the game makes them while a battle
// scene lives. As the battle's screens (IBattleScreens) it opens and closes
// the screens the battle names (the UI manager's), shows the board's refusal
// tips (the UI manager's); the battle scene hands one to the battle root,
// which registers it in the battle container, and a test of a screen join
// registers the same.
// Install fills the hook tables that are not yet part of the battle's screens:
// the round banners, the round result, the fight rewards, the battle result
// screen's set-up, the explore map's showing and hiding, the role detail panel
// and the card flights. Install keeps every other handler of the tables it
// fills, and Remove empties only its own.
#pragma once

#include <string_view>

#include "battle/world/IBattleScreens.h"

namespace quillfen {

class BattleScreenJoins : public IBattleScreens {
public:
    void OpenScreen(std::string_view screenName) override;
    void CloseScreen(std::string_view screenName) override;
    void ShowTip(std::string_view text) override;

    static void Install();
    static void Remove();
};

}  // namespace quillfen
