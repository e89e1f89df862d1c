// ObserverAddBuff: a stat-modifier buff that watches its owner's own critical
// hits for as long as it lasts and does nothing when one comes: only its
// property modifier has an effect. It reads none of its row's observer cells.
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

class ObserverAddBuff : public ObserverPropertyChange {
public:
    static constexpr std::string_view ClassName = "ObserverAddBuff";

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
    // Receives the owner's id and the role hit critically; answers nothing.
    void OnObserved(std::int32_t senderId, const std::shared_ptr<GameEntity>& about);
};

}  // namespace quillfen
