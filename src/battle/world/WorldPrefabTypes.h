// The battle scene objects that prefabs carry, in the prefab registry: the
// views' LogicGameObject, the models' AnimCaller relay (its "EffectPoints"
// reference) and the models' Animator, whose property "controller" is the
// resource path of the controller text (one controller serves every model that
// names it, parsed once). Register once at start-up, before a role's view is
// instantiated.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class WorldPrefabTypes {
public:
    static void Register();
    static std::vector<std::string> Names();

    // The text at a resource path, or none. The asset bundle manager by default;
    // setting a source (none: the default again) forgets the controllers parsed so far.
    using TextSource = std::function<std::optional<std::string>(std::string_view path)>;
    static void SetControllerSource(TextSource source);
};

}  // namespace quillfen
