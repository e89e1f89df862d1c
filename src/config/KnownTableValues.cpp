#include "config/KnownClassNames.h"

#include <algorithm>

namespace quillfen {

namespace {

bool Contains(const std::vector<std::string_view>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

template <std::size_t N>
bool OneOf(std::int32_t value, const std::int32_t (&values)[N]) {
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

}  // namespace

const std::vector<std::string_view>& KnownClassNames::Skills() {
    static const std::vector<std::string_view> names = {
        // basic attacks and passive skills
        "MeleeAttack",
        "ProjectileAttack",
        "SputteringAttack",
        "SharpSheild",
        "SoulFire",
        "LavaOut",
        "JumpBullet",
        "PowerBlade",
        "StoneSkin",
        "SandStorm",
        "ThunderCall",
        // single-target projectile skills
        "Sniping",
        "FlyingKunai",
        "BloodShoot",
        "AngerOfSparda",
        "SplitShot",
        "LongShoot",
        "ShadowBreak",
        "Ultrasonic",
        // area projectile skills
        "Howitzer",
        "ElectricGrenade",
        "PoisonBullet",
        "Pyroblast",
        "ThunderBall",
        "ThunderStrike",
        // strike skills
        "EarthFist",
        "Decapitation",
        "FireFist",
        "ShadowSteal",
        "DoubleStrike",
        "HammerStrike",
        "HeadStrike",
        "PowerStrike",
        "TearAttack",
        "CycloneChop",
        "DangerCut",
        "DangerTail",
        "DeathWave",
        "SoulTrans",
        // support skills
        "AncientPower",
        "BattleRoar",
        "HealLight",
        "Taunt",
        "NaturalWill",
        "Envenomed",
        "PrepareForBattle",
    };
    return names;
}

const std::vector<std::string_view>& KnownClassNames::Buffs() {
    static const std::vector<std::string_view> names = {
        // status buffs
        "PropertyChange",
        "PropertyDown",
        "RageBuff",
        "UnionBuff",
        "SlowBuff",
        "FrozenBuff",
        "BenumbBuff",
        "BurnBuff",
        "PoisonBuff",
        "StunBuff",
        "TauntBuff",
        "DynamicOverTime",
        "DynamicUpOverTime",
        "NatureWillBuff",
        "CurseBuff",
        "FearBuff",
        "DecayedBuff",
        "AtrophyBuff",
        "SilenceBuff",
        "LavaBuff",
        // triggered buffs
        "GhostBuff",
        "AssassinBuff",
        "WeaponPoison",
        "GoblinBuff",
        "GoblinBuffTarget",
        "BeastBuff",
        "GuardBuff",
        "PyroblastBuff",
        "ObserverAddBuff",
        "ObserverInsEffect",
        "ObserverShoot",
    };
    return names;
}

const std::vector<std::string_view>& KnownClassNames::Talents() {
    static const std::vector<std::string_view> names = {"BuffTalent", "BattlePropertyTalent"};
    return names;
}

bool KnownClassNames::IsSkill(std::string_view name) {
    return Contains(Skills(), name);
}

std::string_view KnownClassNames::SkillParamPattern(std::string_view className) {
    struct Entry {
        std::string_view className;
        std::string_view pattern;
    };
    static constexpr Entry patterns[] = {
        {"MeleeAttack", ""},
        {"ProjectileAttack", "s"},
        {"SputteringAttack", "s-ff"},
        {"SharpSheild", "f"},
        {"SoulFire", "fis"},
        {"LavaOut", "ff"},
        {"JumpBullet", "sfff"},
        {"PowerBlade", "f"},
        {"StoneSkin", "f"},
        {"SandStorm", "fff"},
        {"ThunderCall", "bff"},
        {"Sniping", "sff"},
        {"FlyingKunai", "sfff"},
        {"BloodShoot", "sff"},
        {"AngerOfSparda", "sffi"},
        {"SplitShot", "sffi"},
        {"LongShoot", "sfff"},
        {"ShadowBreak", "sff"},
        {"Ultrasonic", "sff"},
        {"Howitzer", "sfff"},
        {"ElectricGrenade", "sfff"},
        {"PoisonBullet", "sff"},
        {"Pyroblast", "fffffbs"},
        {"ThunderBall", "sffif"},
        {"ThunderStrike", "-fiff"},
        {"EarthFist", "fff"},
        {"Decapitation", "ff"},
        {"FireFist", "ffff"},
        {"ShadowSteal", "ffif"},
        {"DoubleStrike", "ff"},
        {"HammerStrike", "fff"},
        {"HeadStrike", "fff"},
        {"PowerStrike", "ffb"},
        {"TearAttack", "fff"},
        {"CycloneChop", "ffff"},
        {"DangerCut", "fff"},
        {"DangerTail", "fff"},
        {"DeathWave", "ffff"},
        {"SoulTrans", "fff"},
        {"AncientPower", "fkff"},
        {"BattleRoar", "ib"},
        {"HealLight", "ff"},
        {"Taunt", "bf"},
        {"NaturalWill", "ib"},
        {"Envenomed", "bi"},
        {"PrepareForBattle", "ffi"},
    };
    for (const Entry& entry : patterns) {
        if (entry.className == className) {
            return entry.pattern;
        }
    }
    return {};
}
bool KnownClassNames::IsBuff(std::string_view name) {
    return Contains(Buffs(), name);
}
bool KnownClassNames::IsTalent(std::string_view name) {
    return Contains(Talents(), name);
}

bool KnownClassNames::IsFateEffectType(std::int32_t value) {
    return value >= 0 && value <= 4;
}
bool KnownClassNames::IsHonorType(std::int32_t value) {
    return value >= 0 && value <= 2;
}
bool KnownClassNames::IsRewardType(std::int32_t value) {
    return value >= 0 && value <= 2;
}

bool KnownClassNames::IsDialogResType(std::int32_t value) {
    static constexpr std::int32_t values[] = {0, 1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 31, 201};
    return OneOf(value, values);
}

bool KnownClassNames::IsTraderType(std::int32_t value) {
    return value == 0 || value == 1;
}

bool KnownClassNames::IsBattleItemType(std::int32_t value) {
    static constexpr std::int32_t values[] = {0, 1, 2, 3, 4, 5, 11, 12};
    return OneOf(value, values);
}

bool KnownClassNames::IsPropertyId(std::int32_t value) {
    static constexpr std::int32_t values[] = {0,  1,   2,   3,   4,   10,  11,  12,  13,  14,  15,  16,  17,  18,
                                              40, 41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,
                                              54, 100, 101, 102, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206};
    return OneOf(value, values);
}

const std::vector<std::string_view>& KnownClassNames::DamageTypeNames() {
    static const std::vector<std::string_view> names = {"Physical", "Fire",  "Ice",  "Poison",
                                                        "Electric", "Earth", "Magic"};
    return names;
}

const std::vector<KnownClassNames::CodeBuff>& KnownClassNames::CodeBuffIds() {
    static const std::vector<CodeBuff> ids = {
        {"StunBuff_1", "StunBuff"}, {"BurnBuff_1", ""},       {"PoisonBuff_1", ""},
        {"GhostHitBuff_1", ""},     {"GoblinBuffTarget", ""}, {"HealDownBuff", ""},
    };
    return ids;
}

const std::vector<std::string_view>& KnownClassNames::CodeTextKeys() {
    static const std::vector<std::string_view> keys = {
        "UI_NoGold",
        "UI_NoCoin",
        "UI_CoolDown",
        "UI_Deck_Default",
        "UI_Map_ItemTrader",
        "UI_Map_EquipTrader",
        "UI_ExploreRewardCondition_1",
        "UI_ExploreRewardCondition_2",
        "UI_Gem_Add",
        "UI_Exp_Add",
        "UI_Card_Add",
        "UI_UnlockLevel",
        "UI_UnlockInfo",
        "UI_Lock",
        "UI_MaxLevel_Alert",
        "UI_Talent_Point_Alert",
        "UI_FullGrids",
        "UI_Miss",
    };
    return keys;
}

}  // namespace quillfen
