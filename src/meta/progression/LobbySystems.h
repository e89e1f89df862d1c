// The lobby's system container as every layer above the player data reaches
// it: the hub that owns the container sets it at start-up and clears it at
// shut-down; the battle world, the battle shop, the run modes and the screens
// then ask it for a lobby system by type. Without a container (tests of a
// lone fight, tools) every lookup answers null and the callers fall back to
// their neutral values. Process-wide; main thread only.
#pragma once

#include "core/ISystemContainer.h"

namespace quillfen {

class LobbySystems {
public:
    LobbySystems() = delete;

    // The container does not pass into these hands: its owner clears it before it goes.
    static void Set(ISystemContainer* container) { container_ = container; }
    static ISystemContainer* GetContainer() { return container_; }

    // The lobby system registered under T's name, or null.
    template <NamedSystem T>
    static T* Get() {
        return container_ ? container_->template Get<T>() : nullptr;
    }

private:
    static inline ISystemContainer* container_ = nullptr;
};

}  // namespace quillfen
