/*
 * Stores the dispatcher, handler, code and id of its single registration, so that the removal can
 * repeat exactly the arguments of the adding.
 */
#include "battle/buffs/triggered/ObserverSubscription.h"

#include <string>

#include "battle/role/IBattleWorld.h"
#include "battle/role/RoleEntity.h"
#include "engine/core/Log.h"

namespace quillfen {

void ObserverSubscription::Subscribe(const RoleEntity& role, std::int32_t code, bool ownIdOnly,
                                     const EntityEventHandler& handler) {
    // The fields hold one registration only; overwriting them while one is live would leave its
    // handler on the dispatcher with no record to remove it by.
    Unsubscribe();
    IBattleWorld* world = role.GetBattleWorld();
    if (!world) {
        engine::Log::Warning("Buff", "Role " + std::to_string(role.GetId()) + " is in no battle; event " +
                                         std::to_string(code) + " is not observed");
        return;
    }
    dispatcher_ = &world->GetDispatcher();
    handler_ = handler;
    code_ = code;
    entityId_ = ownIdOnly ? role.GetId() : MessageDispatcher::AnyEntity;
    dispatcher_->AddHandler(handler_, code_, entityId_);
}

void ObserverSubscription::Unsubscribe() {
    if (!dispatcher_) return;
    dispatcher_->RemoveHandler(handler_, code_, entityId_);
    dispatcher_ = nullptr;
    handler_ = {};
}

}  // namespace quillfen
