#include "run/shop/DeckRolePools.h"

#include <algorithm>
#include <string_view>

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "BattleShopSystem";

// The roles a run offers when no deck names them.
constexpr std::string_view BuiltInRoles =
    "ThunderCaller_1,Gumiho_1,DeathKnight_1,Minotaurus_1,Witch_1,TrollsShamen_1,OrcWarrior_1,Balrog_1,DarkSoul_1,"
    "Satyr_1,FighterBear_1,Gladiator_1,StoneGolem_1,Harpy_1,SwordMan_1,Archer_1,Fairy_1,Cyclops_1,OakGunner_1,"
    "Salamander_1,NinjaSU_1,Mummy_1,DrillTurtle_1,NolArcher_1,NolWarrior_1,DwarfWarrior_1,GunWoman_1,LeafFairy_1,"
    "Wolf_1,OrcSoldier_1,GrimReaper_1,GoblinWarrior_1,SkeletonArcher_1,GoblinSlingshot_1,Bat_1,Darkelf_1";
}  // namespace

DeckRolePools::Source& DeckRolePools::CurrentSource() {
    static Source source;
    return source;
}

void DeckRolePools::SetSource(Source source) {
    CurrentSource() = std::move(source);
}

DeckRolePools::Pools DeckRolePools::Build(int deckId) {
    if (const Source& source = CurrentSource()) return source(deckId);
    return BuiltIn();
}

DeckRolePools::Pools DeckRolePools::Empty() {
    Pools pools;
    for (int tier = 1; tier <= 5; ++tier) pools[tier];
    return pools;
}

void DeckRolePools::Enter(Pools& pools, int tier, const std::string& roleId) {
    if (tier < 1 || tier > 5) {
        engine::Log::Warning(Channel, "Role " + roleId + " has cost " + std::to_string(tier) +
                                          ", outside the shop's tiers; it is not offered");
        return;
    }
    auto& pool = pools[tier];
    const bool present =
        std::any_of(pool.begin(), pool.end(), [&](const auto& entry) { return entry.first == roleId; });
    if (!present) pool.emplace_back(roleId, Weight);
}

DeckRolePools::Pools DeckRolePools::BuiltIn() {
    Pools pools = Empty();
    std::string_view rest = BuiltInRoles;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string id(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const RoleCfg* row = ConfigTables::Get<RoleCfg>(id);
        if (row && row->level == 1) Enter(pools, row->cost, id);
    }
    return pools;
}

}  // namespace quillfen
