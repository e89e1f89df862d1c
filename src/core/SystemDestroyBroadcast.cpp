#include "core/SystemDestroyBroadcast.h"

#include "core/IDestroySystem.h"

namespace quillfen {

void SystemDestroyBroadcast::DestroyAll(const ISystemContainer& container) {
    // By index over a held pointer, so a system registered by a hook cannot pull the list away.
    const auto& systems = container.GetAll();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        const std::shared_ptr<ISystem> system = systems[i];
        if (auto* destroy = dynamic_cast<IDestroySystem*>(system.get())) destroy->Destroy();
    }
}

}  // namespace quillfen
