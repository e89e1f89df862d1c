// DotModifierSystem: the battle system that holds the two values burning and
// poison deal their damage from: the average Health property value and the
// average Attack x (AttackPerc + 1) of all roles of both sides, taken each
// time the countdown before a fight ends. Both are 0 until the first
// countdown of the battle scene has ended, and they are not saved.
//
// One per battle scene, registered in the battle system container under its
// class name; it listens for the countdown's end from its init to its destroy.
// The buffs read it through IDotModifiers.
#pragma once

#include <string_view>

#include "battle/buffs/status/IDotModifiers.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class DotModifierSystem : public GameSystem, public IInitSystem, public IDestroySystem, public IDotModifiers {
public:
    static constexpr std::string_view ClassName = "DotModifierSystem";

    void Init() override;
    void Destroy() override;

    float GetFirstModifier() const override { return firstModifier_; }
    float GetSecondModifier() const override { return secondModifier_; }

    // Takes both averages afresh over the player roles, then the monster roles
    // of the battle world. With no role on either side the values of the last
    // fight are kept, rather than 0 / 0.
    void OnCountdownEnd();

private:
    float firstModifier_ = 0.0f;
    float secondModifier_ = 0.0f;
};

}  // namespace quillfen
