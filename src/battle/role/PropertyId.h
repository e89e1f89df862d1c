// PropertyId: the numbers of a role's properties. Table rows (role growth,
// equipment, buff and damage-type rows) and the screens' property texts name
// properties by these numbers, so the values never change. The gaps are real:
// no other value exists.
#pragma once

#include <cstdint>

namespace quillfen {

enum class PropertyId : std::int32_t {
    None = 0,
    Health = 1,  // pool: value is the maximum, current is what is left
    HealthReg = 2,
    Power = 3,  // pool: value is the maximum (100), current is what was gathered
    PowerReg = 4,
    AttackRange = 10,
    AttackSpeed = 11,
    MoveSpeed = 12,
    Volume = 13,
    WarnRange = 14,
    CoolDown = 15,
    StateRefuse = 16,
    AttackSpeedPerc = 17,
    PowerRegPerc = 18,
    Attack = 40,
    Armor = 41,
    Ignore = 42,
    IgnorePerc = 43,
    Draw = 44,
    Critical = 45,  // read with a cap of 90
    CriticalDamage = 46,
    Accuracy = 47,
    Dodge = 48,  // read with a cap of 90
    Reduction = 49,
    AttackPerc = 50,
    magicPerc = 51,
    HealthPerc = 52,
    MagicAttack = 53,
    HealPerc = 54,
    phsicalDamagePerc = 100,
    magicFirePerc = 101,
    magicIcePerc = 102,
    magicPoisonPerc = 103,
    magicElectricPerc = 104,
    magicEarthPerc = 105,
    magicAttack = 106,
    magicFireDef = 201,
    magicIceDef = 202,
    magicPoisonDef = 203,
    magicElectricDef = 204,
    magicEarthDef = 205,
    magicDef = 206,
};

}  // namespace quillfen
