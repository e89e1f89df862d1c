// ObserverPropertyChange: what the observer buffs share: a stat-modifier buff
// whose one registration on its battle world's dispatcher lasts from OnAdd
// until the buff is removed. The buff's own OnObserved answers the event.
#pragma once

#include <cstdint>

#include "battle/buffs/status/PropertyChange.h"
#include "battle/buffs/triggered/ObserverSubscription.h"

namespace quillfen {

class ObserverPropertyChange : public PropertyChange {
protected:
    // Watches the event code for the role's own id or for any entity of its world.
    template <class Buff>
    void Observe(Buff* buff, const RoleEntity& role, std::int32_t code, bool ownIdOnly) {
        subscription_.Subscribe(role, code, ownIdOnly, EntityEventHandler(buff, &Buff::OnObserved));
    }
    // The modifier goes as a plain removal (never as a replacement), then the registration.
    void OnRemove(bool /*replaced*/) override {
        PropertyChange::OnRemove(false);
        subscription_.Unsubscribe();
    }

private:
    ObserverSubscription subscription_;
};

}  // namespace quillfen
