/*
 * Makes the status screens and the floating widgets creatable from templates by registering a
 * factory under each class name. The shared widget types go first, then the screens through
 * RegisterScreen, then the plain components through the local Add.
 */
#include "ui/battle/BattleStatusPrefabTypes.h"

#include <memory>
#include <string>

#include "engine/prefab/PrefabRegistry.h"
#include "ui/battle/BattleInfoUI.h"
#include "ui/battle/BattleResultUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/widgets/LifeBarInfo.h"
#include "ui/battle/widgets/PopInfo.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/home/HonorInfoGroup.h"
#include "ui/home/HonorInfoItem.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

namespace {

// T appears only in the class name, so the caller has to spell it out, while Make is deduced from
// the lambda. A name already registered keeps its first factory, which matters for the honor types
// that other screens register as well.
template <class T, class Make>
void Add(Make make) {
    if (!engine::PrefabRegistry::IsRegistered(T::ClassName)) {
        engine::PrefabRegistry::Register(std::string(T::ClassName), make);
    }
}

}  // namespace

void BattleStatusPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<BattleResultUI>();
    UIFrameworkPrefabTypes::RegisterScreen<BattleInfoUI>();
    UIFrameworkPrefabTypes::RegisterScreen<PlayerStatusUI>();
    Add<LifeBarInfo>([](const engine::PrefabProperties& p) {
        auto bar = std::make_shared<LifeBarInfo>();
        // The sprite paths are read once, when the bar is created. The other factories here ignore
        // the properties they are given.
        bar->colorAssistLifeBar = engine::SpriteRef::FromPath(p.GetString("colorAssistLifeBar", ""));
        bar->normalLifeBar = engine::SpriteRef::FromPath(p.GetString("normalLifeBar", ""));
        return bar;
    });
    Add<PopInfo>([](const engine::PrefabProperties&) { return std::make_shared<PopInfo>(); });
    // The HUD's template carries the honor panel (the lobby's screens register the same types).
    Add<HonorInfoGroup>([](const engine::PrefabProperties&) { return std::make_shared<HonorInfoGroup>(); });
    Add<HonorInfoItem>([](const engine::PrefabProperties&) { return std::make_shared<HonorInfoItem>(); });
}

}  // namespace quillfen
