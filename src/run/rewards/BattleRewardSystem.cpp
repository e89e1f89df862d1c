/*
 * Routes each reward entry by its kind to the run controller, the board or the equipment bag, and
 * grants nothing when the lookup of the receiver gives null.
 */
#include "run/rewards/BattleRewardSystem.h"

#include <cstdint>

#include "battle/board/BoardSystem.h"
#include "battle/world/BattleModeSystem.h"
#include "core/ISystemContainer.h"
#include "run/equipment/IEquipmentBag.h"

namespace quillfen {

void BattleRewardSystem::GrantItem(const BattleItemEntry& entry) {
    ISystemContainer* context = GetContext();
    if (!context) return;
    // The unsigned comparison below tests both ends of the range at once: kind 0 gives -1, which
    // becomes 4294967295 and fails, while kind 5 gives 4 and passes.
    const auto type = static_cast<std::int32_t>(entry.type);
    // The reward kinds 1 to 5 are the run resources of the same numbers.
    if (static_cast<std::uint32_t>(type - 1) < 5u) {
        if (BattleModeSystem* mode = context->Get<BattleModeSystem>())
            mode->ChangeResource(static_cast<RunResource>(type), static_cast<float>(entry.count));
        return;
    }
    if (entry.type == BattleItemType::Role) {
        // One entry gives one role, whatever its count.
        if (BoardSystem* board = context->Get<BoardSystem>()) board->AddRole(entry.id);
        return;
    }
    if (entry.type == BattleItemType::Equipment && entry.count >= 1) {
        IEquipmentBag* bag = context->Get<IEquipmentBag>(IEquipmentBag::RegisteredName);
        if (!bag) return;
        // A count of 3 puts the same id into the bag three times.
        for (std::int32_t made = 0; made < entry.count; ++made) bag->AddToBag(entry.id);
    }
}

const RoleCfg* BattleRewardSystem::TakeRandomRole() {
    ISystemContainer* context = GetContext();
    BoardSystem* board = context ? context->Get<BoardSystem>() : nullptr;
    return board ? board->RemoveRandomRole() : nullptr;
}

}  // namespace quillfen
