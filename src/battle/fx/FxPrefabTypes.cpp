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

namespace quillfen {

namespace {

struct Entry {
    std::string_view name;
    engine::PrefabRegistry::Factory factory;
};

template <class T>
std::shared_ptr<engine::Component> Plain(const engine::PrefabProperties&) {
    return std::make_shared<T>();
}

std::vector<Entry> Entries() {
    return {
        {SCollisionComponent::ClassName, &SCollisionComponent::FromProperties},
        {EffectHandler::ClassName, &EffectHandler::FromProperties},
        {EffectHandler_Follow::ClassName, &EffectHandler_Follow::FromProperties},
        {EffectPoint::ClassName, &EffectPoint::FromProperties},
        {BaseMagic::ClassName, &Plain<BaseMagic>},
        {Rotate::ClassName, &Plain<Rotate>},
        {Rotating::ClassName, &Rotating::FromProperties},
        {FakeLight::ClassName, &FakeLight::FromProperties},
        {Atlas::ClassName, &Atlas::FromProperties},
        {Materials::ClassName, &Materials::FromProperties},
        {EnableCameraDepthInForward::ClassName, &Plain<EnableCameraDepthInForward>},
    };
}

}  // namespace

void FxPrefabTypes::Register() {
    for (Entry& entry : Entries()) {
        if (engine::PrefabRegistry::IsRegistered(entry.name)) continue;
        engine::PrefabRegistry::Register(std::string(entry.name), std::move(entry.factory));
    }
}

std::vector<std::string> FxPrefabTypes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

}  // namespace quillfen
