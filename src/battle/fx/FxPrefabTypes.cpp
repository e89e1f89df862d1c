/*
 * Pairs the class names of the fx components with the functions that make them, in one table that
 * both public methods read, so the names reported can't drift from the types registered.
 */
#include "battle/fx/FxPrefabTypes.h"

#include <memory>

#include "battle/fx/collision/SCollisionComponent.h"
#include "battle/fx/effects/Atlas.h"
#include "battle/fx/effects/BaseMagic.h"
#include "battle/fx/effects/EffectHandler.h"
#include "battle/fx/effects/EffectHandler_Follow.h"
#include "battle/fx/effects/EffectPoint.h"
#include "battle/fx/effects/EnableCameraDepthInForward.h"
#include "battle/fx/effects/FakeLight.h"
#include "battle/fx/effects/Materials.h"
#include "battle/fx/effects/Rotate.h"
#include "battle/fx/effects/Rotating.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/prefab/PrefabTypeList.h"

namespace quillfen {

namespace {

// A component with settings of its own is paired with its FromProperties; BaseMagic, Rotate and
// EnableCameraDepthInForward go through the shared Plain template. A new component needs a row
// only here. The table is built afresh at each call, so there is no shared copy to keep in step.
std::vector<engine::PrefabType> Entries() {
    return {
        {SCollisionComponent::ClassName, &SCollisionComponent::FromProperties},
        {EffectHandler::ClassName, &EffectHandler::FromProperties},
        {EffectHandler_Follow::ClassName, &EffectHandler_Follow::FromProperties},
        {EffectPoint::ClassName, &EffectPoint::FromProperties},
        {BaseMagic::ClassName, &engine::PrefabTypeList::Plain<BaseMagic>},
        {Rotate::ClassName, &engine::PrefabTypeList::Plain<Rotate>},
        {Rotating::ClassName, &Rotating::FromProperties},
        {FakeLight::ClassName, &FakeLight::FromProperties},
        {Atlas::ClassName, &Atlas::FromProperties},
        {Materials::ClassName, &Materials::FromProperties},
        {EnableCameraDepthInForward::ClassName, &engine::PrefabTypeList::Plain<EnableCameraDepthInForward>},
    };
}

}  // namespace

void FxPrefabTypes::Register() {
    engine::PrefabTypeList::RegisterAll(Entries());
}

// Reads the table and not the registry, so it gives the same answer before and after Register.
std::vector<std::string> FxPrefabTypes::Names() {
    return engine::PrefabTypeList::NamesOf(Entries());
}

}  // namespace quillfen
