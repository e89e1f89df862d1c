// The closed registry of component types a prefab may name. Engine and game
// modules register their types explicitly at start-up (the engine's UI and
// animation components, the game's screens); a prefab naming any other type
// gives no instance. Process-wide, main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefab/PrefabProperties.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

class PrefabRegistry {
public:
    // Makes the component from its properties; null (or a throw) is a failure.
    using Factory = std::function<std::shared_ptr<Component>(const PrefabProperties&)>;

    // Registering an empty name, a null factory or a name twice is a
    // programming error and throws std::logic_error.
    static void Register(std::string typeName, Factory factory);
    // Removes a type (tests that register their own).
    static void Unregister(std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);
    // Test seam: the registration tests list the known component types.
    // The registered names, sorted.
    static std::vector<std::string> RegisteredTypes();

    // The new component, or null for an unknown type. Nothing is logged here.
    static std::shared_ptr<Component> Create(std::string_view typeName, const PrefabProperties& properties);
};

}  // namespace quillfen::engine
