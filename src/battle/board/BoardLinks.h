// How the cells, the handlers and the board's role operations reach the rest of
// the running battle: the battle systems through the battle scene root
// (BattleMono::GetSystem), the run record through the battle mode, and the event
// centre. Every accessor answers null outside a battle scene, and callers skip
// what they cannot reach. The run record's role lists are written here only,
// with their bounds checked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/EventCenter.h"

namespace quillfen {

class BattleData;
class BoardSystem;
class IBoardEffects;
class IBoardRole;
class IBoardEquipment;
class IBoardShop;
class IBoardWorld;

class BoardLinks {
public:
    static IBoardWorld* World();
    static BoardSystem* Board();
    static IBoardShop* Shop();
    static IBoardEquipment* Equipment();
    static IBoardEffects* Effects();
    // The run record of the mode's save record, or null.
    static BattleData* Data();
    // The battle phase; Preparing when no battle world runs.
    static std::int32_t PhaseValue();

    // Entry [index] of BattleData.PlayerRoles / KeepRoles; "" marks an empty cell.
    static void SetPlayerRole(int index, std::string_view id);
    static void SetKeepRole(int index, std::string_view id);

    // The effect at the role's logic pose; nothing for a role without a scene object.
    static void SpawnEffectAt(std::string_view path, const IBoardRole& role);

    static void Post(std::string_view key, const EventArgs& args = {});
};

}  // namespace quillfen
