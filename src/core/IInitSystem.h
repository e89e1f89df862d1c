// Lifecycle interface of a system: one-time set-up, run once every system of
// the container is registered, so siblings can be looked up. Driven by the
// container's owner (MetaSystemHub in the lobby, the battle root in a battle).
#pragma once

namespace quillfen {

class IInitSystem {
public:
    virtual ~IInitSystem() = default;
    virtual void Init() = 0;
};

}  // namespace quillfen
