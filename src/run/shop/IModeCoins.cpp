/*
 * Reaches the coin interface by casting the container's battle mode system sideways, since both
 * are bases of the same controller.
 */
#include "run/shop/IModeCoins.h"

#include "battle/world/BattleModeSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"

namespace quillfen {

IModeCoins* IModeCoins::Of(const ISystemContainer* container, std::string_view channel) {
    BattleModeSystem* mode = container ? container->Get<BattleModeSystem>() : nullptr;
    // A null mode casts to null, so one check covers every miss.
    auto* coins = dynamic_cast<IModeCoins*>(mode);
    if (!coins) engine::Log::Error(channel, "The battle mode system keeps no coins; nothing is paid");
    return coins;
}

}  // namespace quillfen
