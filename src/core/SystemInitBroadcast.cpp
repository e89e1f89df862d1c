#include "core/SystemInitBroadcast.h"

#include "core/IInitSystem.h"

namespace quillfen {

void SystemInitBroadcast::InitAll(const ISystemContainer& container) {
    // By index over a held pointer, so a system registered by a hook cannot pull the list away.
    const auto& systems = container.GetAll();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        const std::shared_ptr<ISystem> system = systems[i];
        if (auto* init = dynamic_cast<IInitSystem*>(system.get())) init->Init();
    }
}

}  // namespace quillfen
