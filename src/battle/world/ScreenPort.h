// One port of the battle's screens that a layer above the battle calls (the
// run's IRunScreens, the explore's IExploreScreens), as the screens' side hands
// it to the battle root: the root registers it in its container under the
// port's own name, beside the battle's IBattleScreens. The battle names no
// port of a higher layer; the port's type is kept in the registration.
#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "core/ISystemContainer.h"

namespace quillfen {

class ScreenPort {
public:
    template <NamedSystem Port>
    static ScreenPort Of(std::shared_ptr<Port> port) {
        ScreenPort made;
        made.register_ = [port = std::move(port)](ISystemContainer& container) { container.Register<Port>(port); };
        return made;
    }

    void RegisterInto(ISystemContainer& container) const { register_(container); }

private:
    std::function<void(ISystemContainer&)> register_;
};

}  // namespace quillfen
