// Runs Destroy() on every system of a container that implements
// IDestroySystem, in registration order, when the container's owner goes away.
// A Destroy() that throws ends the broadcast there and reaches the caller.
#pragma once

#include "core/ISystemContainer.h"

namespace quillfen {

class SystemDestroyBroadcast {
public:
    static void DestroyAll(const ISystemContainer& container);
};

}  // namespace quillfen
