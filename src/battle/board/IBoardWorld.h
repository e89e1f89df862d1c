// What the board's cells and drag handlers ask of the battle world: the phase,
// spawning a role into the fight and taking it out, sending a role whose card
// arrived too late back to the bench, and the level at which the player owns a
// role. The battle world implements it and is registered as "BattleWorld".
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Camp.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace quillfen {

class IBoardRole;
class PlayerBoardSlot;
class RoleCfg;

class IBoardWorld {
public:
    static constexpr std::string_view ClassName = "IBoardWorld";
    static constexpr std::string_view RegisteredName = "BattleWorld";
    // The values of the battle phase.
    static constexpr std::int32_t Preparing = 0;
    static constexpr std::int32_t Fighting = 1;
    static constexpr std::int32_t Clearing = 2;

    virtual ~IBoardWorld() = default;
    // The battle phase as its number (Preparing, Fighting, Clearing).
    virtual std::int32_t GetPhaseValue() const = 0;
    // Sets the camp, spawns the role at the world pose and adds it to its camp's list.
    virtual bool SpawnRole(Camp camp, const std::shared_ptr<IBoardRole>& role, engine::Vector3 position,
                           engine::Quaternion rotation) = 0;
    // Takes the role out of its camp's list and the entity registry.
    virtual void RemoveRole(const std::shared_ptr<IBoardRole>& role) = 0;
    // Moves the slot's role to the first empty bench cell, or sells it when the bench is full.
    virtual void WithdrawRoleToKeepSlot(PlayerBoardSlot& slot) = 0;
    // The level at which the player owns the role of that row.
    virtual int GetOwnedRoleLevel(const RoleCfg& row) const = 0;
};

}  // namespace quillfen
