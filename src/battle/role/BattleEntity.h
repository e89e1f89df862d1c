// An entity of a fight: it knows the battle world it was spawned into and its
// side. The battle world's fight state calls UpdateView every rendered frame
// and Tick every logic step. The only concrete kind is the role (RoleEntity).
// The world is kept twice over: as the concrete world (the container's, for the
// systems) and as the port an entity works through (IBattleWorld: the camp lists,
// the dispatcher, the board), which stand-in worlds of the tests provide too.
#pragma once

#include "core/Camp.h"
#include "core/GameEntity.h"
#include "core/ISystemContainer.h"

namespace quillfen {

class BattleWorld;
class IBattleWorld;

class BattleEntity : public GameEntity {
public:
    // The world of the first spawn on; null before. Never cleared.
    BattleWorld* GetWorld() const { return world_; }
    void SetWorld(BattleWorld* world) { world_ = world; }
    // The world as its port, from the first spawn on; null before. Never cleared.
    IBattleWorld* GetBattleWorld() const { return battleWorld_; }
    void SetBattleWorld(IBattleWorld* world) { battleWorld_ = world; }
    Camp GetCamp() const { return camp_; }
    void SetCamp(Camp camp) { camp_ = camp; }

    // Once per rendered frame with the frame time, while the fight runs.
    virtual void UpdateView(float seconds) = 0;
    // Once per logic step with the step in milliseconds.
    virtual void Tick(int ms) = 0;

    // The battle system T of the world's container under T's own name; null
    // without a world, or when the world is not registered or has no T.
    template <NamedSystem T>
    T* GetSystem() const {
        const ISystemContainer* context = WorldContext();
        return context ? context->template Get<T>() : nullptr;
    }

private:
    // The container of the concrete world, or null without a world or before the
    // world's registration. Defined in BattleEntity.cpp, so that every includer of
    // a role does not take in the whole battle world's header.
    const ISystemContainer* WorldContext() const;

    BattleWorld* world_ = nullptr;
    IBattleWorld* battleWorld_ = nullptr;
    Camp camp_ = Camp::None;
};

}  // namespace quillfen
