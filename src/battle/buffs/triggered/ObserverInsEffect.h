// ObserverInsEffect: a stat-modifier buff that also watches the battle's
// critical hits or dodged attacks (its row's observer cells say which, and
// whose) and answers each one at once: it strikes the chosen role for its base
// damage plus a share of its owner's attack, spawns an effect on that role and
// plays its sounds. A row without observer cells makes it a plain
// PropertyChange.
//
// Built by the buff factory under its class name; owned by its role's buff
// list. Its registration sits on the battle world's dispatcher from OnAdd
// until it is removed.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/buffs/triggered/ObserverPropertyChange.h"

namespace quillfen {

class ObserverInsEffect : public ObserverPropertyChange {
public:
    static constexpr std::string_view ClassName = "ObserverInsEffect";

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // The answer to one event raised on the sender, with the role hit or the role that dodged.
    void OnObserved(std::int32_t senderId, const std::shared_ptr<GameEntity>& about);
};

}  // namespace quillfen
