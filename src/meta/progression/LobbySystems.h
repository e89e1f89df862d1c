// The lobby's system container as every layer above the player data reaches
// it: the lobby's container (LobbyContainer) opens itself here when its owner
// (the app's MetaSystemHub, or a test's lobby) has registered the systems, and
// withdraws when it closes or goes; the battle world, the battle shop, the run
// modes and the screens then ask it for a lobby system by type. Without an
// open container (tests of a lone fight, tools) every lookup answers null and
// the callers fall back to their neutral values. Process-wide; main thread only.
#pragma once

#include "core/ISystemContainer.h"

namespace quillfen {

class LobbyContainer;

class LobbySystems {
public:
    LobbySystems() = delete;

    static ISystemContainer* GetContainer() { return container_; }

    // The lobby system registered under T's name, or null.
    template <NamedSystem T>
    static T* Get() {
        return container_ ? container_->template Get<T>() : nullptr;
    }

private:
    // Only the lobby's container puts itself here, and takes itself out.
    friend class LobbyContainer;
    static inline ISystemContainer* container_ = nullptr;
};

}  // namespace quillfen
