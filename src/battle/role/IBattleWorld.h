// IBattleWorld: what a role needs of the fight it is spawned into: the camp
// lists, the message dispatcher, the system container and the two pathing
// services of the board. The battle world implements it; a role keeps it from
// its first spawn (the world outlives the roles it holds).
#pragma once

#include <memory>
#include <vector>

#include "core/ISystemContainer.h"
#include "core/MessageDispatcher.h"

namespace quillfen {

class BattleWorld;
class IPathBoard;
class IPathRequestQueue;
class RoleEntity;

class IBattleWorld {
public:
    using RoleList = std::vector<std::shared_ptr<RoleEntity>>;

    virtual ~IBattleWorld() = default;

    // The concrete world, for BattleEntity::GetWorld and its templates; null in stand-ins.
    virtual BattleWorld* AsBattleWorld() = 0;
    virtual MessageDispatcher& GetDispatcher() = 0;
    virtual ISystemContainer* GetContext() const = 0;
    // The living and not yet cleared roles of each camp (a role that just died stays until the next pass).
    virtual const RoleList& GetPlayerRoles() const = 0;
    virtual const RoleList& GetMonsterRoles() const = 0;
    // The board and the path request queue that the role's navigator plans on.
    virtual std::weak_ptr<IPathBoard> GetPathBoard() const = 0;
    virtual std::weak_ptr<IPathRequestQueue> GetPathRequestQueue() const = 0;
};

}  // namespace quillfen
