// The event-centre keys of the run's equipment, with their argument arrays.
// The equipment screens listen to them to refresh their slot views and lists.
#pragma once
#include <memory>
#include <string_view>

#include "core/EventCenter.h"

namespace quillfen {

class RoleEntity;

struct EquipmentEventKeys {
    // [shared_ptr<RoleEntity> role, int slot]: an item was put into or taken out of that slot.
    static constexpr EventKey<std::shared_ptr<RoleEntity>, int> SlotChanged{"3c8575a0a5c21bec8123c6cf39161d55"};
    // [int bag index]: an item was inserted into the bag there.
    static constexpr EventKey<int> BagInserted{"17bdd42e4cf6680404ddd733b9d24287"};
    // [int bag index]: the bag entry there was removed.
    static constexpr EventKey<int> BagRemoved{"335207e62445a251254e32157f8a679b"};
    // [int slot]: a further slot was unlocked; the index of the new last usable slot.
    static constexpr EventKey<int> SlotUnlocked{"be08914a0304265a8437735830141d74"};
};

}  // namespace quillfen
