// Runs Init() on every system of a container that implements IInitSystem, in
// registration order. Called once by the container's owner after it has
// registered everything. An Init() that throws ends the broadcast there and
// the error reaches the caller: a half-initialised container is a programming error.
#pragma once

#include "core/ISystemContainer.h"

namespace quillfen {

class SystemInitBroadcast {
public:
    static void InitAll(const ISystemContainer& container);
};

}  // namespace quillfen
