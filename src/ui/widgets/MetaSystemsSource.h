// MetaSystemsSource: how the widgets reach the lobby's systems (the player
// currencies for the bars). The app's start-up installs a provider that
// hands out the meta system container once it is built; until then, and in
// runs without one, lookups give null and the widgets leave their texts as
// they are. Each lookup asks the provider afresh, so a container built later
// is found. Main thread only.
#pragma once

#include <functional>

#include "core/ISystemContainer.h"

namespace quillfen {

class MetaSystemsSource {
public:
    using Provider = std::function<ISystemContainer*()>;

    // An empty provider removes it.
    static void SetProvider(Provider provider);
    static ISystemContainer* Container();

    // The meta system of type T, or null when there is no container or no such system.
    template <NamedSystem T>
    static T* Get() {
        ISystemContainer* container = Container();
        return container ? container->Get<T>() : nullptr;
    }
};

}  // namespace quillfen
