// Puts the battle shop, the equipment system and the equipment shop into the
// battle system catalog under the names of the battle's registration order.
// Start-up calls it once, before the first battle scene.
#pragma once

namespace quillfen {

void RegisterShopSystems();

}  // namespace quillfen
