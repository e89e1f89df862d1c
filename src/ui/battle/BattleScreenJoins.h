// The battle's joins to its screens, as the game makes them while a battle
// scene lives: the round banners, the round result, the fight rewards, the
// battle result screen's set-up, the explore map's showing and hiding, the role
// detail panel, the card flights, and the board's refusal tips (the UI
// manager's) with the full bench's analytics event (the analytics facade's).
// The battle scene installs them when it wakes and removes them when it goes;
// a test of a screen join installs the same. Install keeps every other handler
// of the tables it fills, and Remove empties only its own.
#pragma once

namespace quillfen {

class BattleScreenJoins {
public:
    BattleScreenJoins() = delete;
    static void Install();
    static void Remove();
};

}  // namespace quillfen
