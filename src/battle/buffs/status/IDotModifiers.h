// IDotModifiers: the two battle-wide values burning and poison take their
// damage from: the average Health and the average Attack x (1 + AttackPerc)
// of all roles of both sides when the last countdown before a fight ended.
// The battle's damage-over-time modifier system implements it and is
// registered under "DotModifierSystem"; both values are 0 until the first
// countdown of the battle has ended.
#pragma once

#include <string_view>

namespace quillfen {

class IDotModifiers {
public:
    static constexpr std::string_view ClassName = "IDotModifiers";
    static constexpr std::string_view SystemKey = "DotModifierSystem";

    virtual ~IDotModifiers() = default;
    // The average Health property value (the pools' maxima).
    virtual float GetFirstModifier() const = 0;
    // The average Attack x (AttackPerc + 1).
    virtual float GetSecondModifier() const = 0;
};

}  // namespace quillfen
