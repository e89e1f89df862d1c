#include "ui/battle/BattleRoundPrefabTypes.h"

#include <functional>
#include <memory>
#include <string_view>

#include "battle/board/BoardPrefabTypes.h"
#include "engine/prefab/PrefabRegistry.h"
#include "ui/battle/BattleEffectUI.h"
#include "ui/battle/BattleGroundInfo.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/RoundResultUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

using Factory = engine::PrefabRegistry::Factory;

template <class T>
Factory Screen() {
    return [](const engine::PrefabProperties& p) {
        auto screen = std::make_shared<T>();
        screen->ReadProperties(p);
        return screen;
    };
}

struct Entry {
    std::string_view name;
    Factory factory;
};

std::vector<Entry> Entries() {
    return {
        {KeepGridsUI::ClassName, Screen<KeepGridsUI>()},
        {BattleGroundInfo::ClassName, [](const engine::PrefabProperties&) { return std::make_shared<BattleGroundInfo>(); }},
        {BattleEffectUI::ClassName, Screen<BattleEffectUI>()},
        {ShopUI::ClassName, Screen<ShopUI>()},
        {FightStartUI::ClassName, Screen<FightStartUI>()},
        {RoundResultUI::ClassName, Screen<RoundResultUI>()},
        {FightRewardsUI::ClassName, Screen<FightRewardsUI>()},
    };
}

}  // namespace

void BattleRoundPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    BoardPrefabTypes::Register();
    for (Entry& entry : Entries()) {
        if (!engine::PrefabRegistry::IsRegistered(entry.name)) {
            engine::PrefabRegistry::Register(std::string(entry.name), std::move(entry.factory));
        }
    }
}

std::vector<std::string> BattleRoundPrefabTypes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

}  // namespace quillfen
