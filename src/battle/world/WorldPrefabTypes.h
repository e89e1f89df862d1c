// The battle scene objects that prefabs carry, in the prefab registry: the
// views' LogicGameObject, the models' AnimCaller relay (its "EffectPoints"
// reference) and the models' Animator, whose property "controller" is the
// resource path of the controller text (one controller serves every model that
// names it, parsed once). Register once at start-up, before a role's view is
// instantiated.
#pragma once

#include <string>
#include <vector>

namespace quillfen {

class WorldPrefabTypes {
public:
    static void Register();
    static std::vector<std::string> Names();
};

}  // namespace quillfen
