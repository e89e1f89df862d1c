// Registers the component types of projectiles, effects and collision that
// prefabs may name (SCollisionComponent, EffectHandler, EffectHandler_Follow,
// EffectPoint, BaseMagic, Rotate, Rotating, FakeLight, Atlas) with the
// engine's prefab registry. Called once at start-up before any prefab is
// instantiated; a second call changes nothing.
#pragma once

#include <string>
#include <vector>

namespace quillfen {

class FxPrefabTypes {
public:
    static void Register();
    // The names Register adds.
    static std::vector<std::string> Names();
};

}  // namespace quillfen
