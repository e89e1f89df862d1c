// ObserverSubscription: one observer buff's registration for one event code
// on the message dispatcher of its role's battle world: for the role's own id
// (its own critical hits or dodged attacks) or for any entity of that world.
// Subscribe registers the handler; Unsubscribe takes out exactly that
// registration again, on the dispatcher it was made on.
//
// A value member of the observer buffs. The dispatcher belongs to the battle
// world, which outlives the roles (and so the buffs) in it.
#pragma once

#include <cstdint>

#include "core/MessageDispatcher.h"

namespace quillfen {

class RoleEntity;

class ObserverSubscription {
public:
    // Registers for the role's own id or for any entity; a role without a world
    // is logged and gets no registration.
    void Subscribe(const RoleEntity& role, std::int32_t code, bool ownIdOnly, const EntityEventHandler& handler);
    // Takes the registration out; a second call changes nothing.
    void Unsubscribe();

private:
    MessageDispatcher* dispatcher_ = nullptr;
    EntityEventHandler handler_;
    std::int32_t code_ = 0;
    std::int32_t entityId_ = MessageDispatcher::AnyEntity;
};

}  // namespace quillfen
