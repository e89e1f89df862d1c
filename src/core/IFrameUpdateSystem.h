// Lifecycle interface of a system: once per rendered frame, with the scaled frame time in seconds.
// Driven by the container's owner (MetaSystemHub in the lobby, the battle root in a battle).
#pragma once

namespace quillfen {

class IFrameUpdateSystem {
public:
    virtual ~IFrameUpdateSystem() = default;
    virtual void FrameUpdate(float dt) = 0;
};

}  // namespace quillfen
