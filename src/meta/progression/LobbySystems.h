// The lobby's system container as every layer above the player data reaches
// it: the lobby's container (LobbyContainer) opens itself here when its owner
// (the app's MetaSystemHub, or a test's lobby) has registered the systems, and
// withdraws when it closes or goes; the battle world, the battle shop, the run
// modes and the screens then ask it for a lobby system by type. Without an
// open container (tests of a lone fight, tools) every lookup answers null; a
// press that needs the system says so (GetSystem), what a screen only shows
// falls back to its neutral values (Get). Process-wide; main thread only.
#pragma once

#include <string_view>

#include "core/ISystemContainer.h"
#include "core/SystemName.h"

namespace quillfen {

class LobbyContainer;

class LobbySystems {
public:
    LobbySystems() = delete;

    static ISystemContainer* GetContainer() { return container_; }

    // The lobby system registered under T's name, or null, and nothing reported: for what a
    // screen only shows (a screen laid out with no lobby open, a lone fight, a tool).
    template <NamedSystem T>
    static T* Get() {
        return container_ ? container_->template Get<T>() : nullptr;
    }
    // The same lookup for a system the caller needs (a press that acts on it): when there is none
    // (or no lobby), it is reported by name as "LobbySystems.<name>" (engine::MissingHook) and the
    // answer is null, so a button that would silently do nothing fails the tests' missing-join check.
    template <NamedSystem T>
    static T* GetSystem() {
        T* system = Get<T>();
        if (!system) ReportMissing(SystemName<T>());
        return system;
    }

private:
    static void ReportMissing(std::string_view name);

    // Only the lobby's container puts itself here, and takes itself out.
    friend class LobbyContainer;
    static inline ISystemContainer* container_ = nullptr;
};

}  // namespace quillfen
