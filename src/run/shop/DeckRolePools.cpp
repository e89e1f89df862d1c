/*
 * Sorts role ids into weighted pools by cost tier, from the given source or else from the default
 * deck list; Enter guards what goes in.
 */
#include "run/shop/DeckRolePools.h"

#include <algorithm>
#include <string_view>

#include "config/GlobalCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "BattleShopSystem";
}  // namespace

DeckRolePools::Pools DeckRolePools::Build(int deckId, const Source& source) {
    return source ? source(deckId) : BuiltIn();
}

DeckRolePools::Pools DeckRolePools::Empty() {
    Pools pools;
    // Indexing alone creates the empty tier, so all five keys exist even when no role fills them.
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
    // A repeated id is dropped, so listing a role twice does not double its chance.
    const bool present =
        std::any_of(pool.begin(), pool.end(), [&](const auto& entry) { return entry.first == roleId; });
    if (!present) pool.emplace_back(roleId, Weight);
}

DeckRolePools::Pools DeckRolePools::BuiltIn() {
    Pools pools = Empty();
    for (const std::string& id : GlobalCfg::DefaultDeckRoleList()) {
        const RoleCfg* row = ConfigTables::Get<RoleCfg>(id);
        // Ids without a row and higher-star roles are skipped silently.
        if (row && row->level == 1) Enter(pools, row->cost, id);
    }
    return pools;
}

}  // namespace quillfen
