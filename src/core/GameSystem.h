// Base of nearly all game systems: keeps the container link and nothing else.
// Systems add the lifecycle interfaces (IInitSystem, IDestroySystem,
// ILogicTickSystem, IFrameUpdateSystem) they take part in. Owned by the
// container they are registered in.
#pragma once

#include "core/ISystem.h"

namespace quillfen {

class GameSystem : public ISystem {
public:
    ISystemContainer* GetContext() const override { return context_; }
    void SetContext(ISystemContainer* container) override { context_ = container; }

private:
    ISystemContainer* context_ = nullptr;
};

}  // namespace quillfen
