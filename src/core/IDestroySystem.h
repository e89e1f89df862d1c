// Lifecycle interface of a system: tear-down when the container's owner goes away.
// Driven by the container's owner (MetaSystemHub in the lobby, the battle root in a battle).
#pragma once

namespace quillfen {

class IDestroySystem {
public:
    virtual ~IDestroySystem() = default;
    virtual void Destroy() = 0;
};

}  // namespace quillfen
