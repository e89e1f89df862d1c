/*
 * Teaches the prefab registry how to build the home screens and the pieces placed on them. The
 * shared widgets are registered first; the classes registered directly here then get a factory
 * under their class name, which makes a fresh object and, where the class has properties of its
 * own, copies them from the prefab onto it. Node and component references are not handled here:
 * the classes bind those themselves in BindReferences. The IsRegistered checks leave a factory
 * that is already in place untouched on a repeated call.
 */
#include "ui/home/HomePrefabTypes.h"

#include <memory>

#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/CloudSaveUI.h"
#include "ui/home/ContactUsUI.h"
#include "ui/home/GameGuideUI.h"
#include "ui/home/HonorInfoGroup.h"
#include "ui/home/HonorInfoItem.h"
#include "ui/home/NewerRewardItem.h"
#include "ui/home/NewerRewardUI.h"
#include "ui/home/RewardLevelTxt.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

void HomePrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    if (!engine::PrefabRegistry::IsRegistered(GameGuideUI::ClassName)) {
        // The factory captures nothing, so it can run long after Register has returned.
        engine::PrefabRegistry::Register(std::string(GameGuideUI::ClassName), [](const engine::PrefabProperties& p) {
            auto guide = std::make_shared<GameGuideUI>();
            guide->ReadProperties(p);
            // The member's present value is passed as the fallback, so a prefab without the key
            // keeps the colour the class starts with.
            guide->selected = p.GetColor("selected", guide->selected);
            guide->noSelected = p.GetColor("noSelected", guide->noSelected);
            if (p.Has("descTextIdList")) {
                const nlohmann::json& list = p.Json().at("descTextIdList");
                // The list is checked as a whole before an entry is taken. Entries are matched to
                // tabs by position, so dropping one bad entry would shift the texts after it:
                // ["a", 3] adds nothing and warns. Reading the 3 as a string would also throw. A
                // value that is not an array is swapped for an empty one, which skips the loop; an
                // empty array passes and adds nothing.
                bool texts = list.is_array();
                for (const nlohmann::json& v : texts ? list : nlohmann::json::array()) texts = texts && v.is_string();
                if (texts) {
                    for (const nlohmann::json& v : list) guide->descTextIdList.push_back(v.get<std::string>());
                } else {
                    p.Warn("descTextIdList", "expected an array of text keys");
                }
            }
            return guide;
        });
    }
    UIFrameworkPrefabTypes::RegisterScreen<GameGuideUI>();
    UIFrameworkPrefabTypes::RegisterScreen<StartUI>();
    UIFrameworkPrefabTypes::RegisterScreen<ContactUsUI>();
    UIFrameworkPrefabTypes::RegisterScreen<SettingUI>();
    if (!engine::PrefabRegistry::IsRegistered(HonorInfoGroup::ClassName)) {
        engine::PrefabRegistry::Register(std::string(HonorInfoGroup::ClassName), [](const engine::PrefabProperties&) {
            return std::make_shared<HonorInfoGroup>();
        });
    }
    if (!engine::PrefabRegistry::IsRegistered(ChapterSelectItem::ClassName)) {
        engine::PrefabRegistry::Register(
            std::string(ChapterSelectItem::ClassName),
            [](const engine::PrefabProperties&) { return std::make_shared<ChapterSelectItem>(); });
    }
    if (!engine::PrefabRegistry::IsRegistered(RewardLevelTxt::ClassName)) {
        // These two sprites are plain properties that BindReferences does not cover, so they have
        // to be set here. RewardLevelTxt::Clone carries them on to the copies made from a template
        // line.
        engine::PrefabRegistry::Register(std::string(RewardLevelTxt::ClassName), [](const engine::PrefabProperties& p) {
            auto line = std::make_shared<RewardLevelTxt>();
            line->reachedSprite = engine::SpriteRef::FromPath(p.GetString("reachedSprite", ""));
            line->unreachedSprite = engine::SpriteRef::FromPath(p.GetString("unreachedSprite", ""));
            return line;
        });
    }
    if (!engine::PrefabRegistry::IsRegistered(HonorInfoItem::ClassName)) {
        engine::PrefabRegistry::Register(std::string(HonorInfoItem::ClassName), [](const engine::PrefabProperties&) {
            return std::make_shared<HonorInfoItem>();
        });
    }
    UIFrameworkPrefabTypes::RegisterScreen<NewerRewardUI>();
    if (!engine::PrefabRegistry::IsRegistered(NewerRewardItem::ClassName)) {
        engine::PrefabRegistry::Register(std::string(NewerRewardItem::ClassName), [](const engine::PrefabProperties&) {
            return std::make_shared<NewerRewardItem>();
        });
    }
    if (!engine::PrefabRegistry::IsRegistered(CloudSaveUI::ClassName)) {
        engine::PrefabRegistry::Register(std::string(CloudSaveUI::ClassName), [](const engine::PrefabProperties& p) {
            auto screen = std::make_shared<CloudSaveUI>();
            screen->ReadProperties(p);
            screen->cloud_img = engine::SpriteRef::FromPath(p.GetString("cloud_img", ""));
            screen->local_image = engine::SpriteRef::FromPath(p.GetString("local_image", ""));
            return screen;
        });
    }
    UIFrameworkPrefabTypes::RegisterScreen<CloudSaveUI>();
}

}  // namespace quillfen
