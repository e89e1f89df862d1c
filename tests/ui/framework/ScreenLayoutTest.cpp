// Every registered screen, opened from its shipped template at three display
// sizes in English, Russian and Vietnamese (the longest of the shipped
// languages), lays out so that a player can read and press everything: no text
// drawn larger than its rectangle, no two texts on one another, nothing over
// a button that is not part of it, nothing outside the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "battle/world/IBattleSounds.h"
#include "core/SystemContainer.h"
#include "support/LayoutInLanguage.h"
#include "support/RecordingBattleSounds.h"
#include "core/Localization.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/ScreenAreas.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIManager.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/BattleRoundPrefabTypes.h"
#include "ui/battle/BattleStatusPrefabTypes.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/explore/ExploreMapPrefabTypes.h"
#include "ui/explore/ExploreResultPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/roles/DeckScreenPrefabTypes.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/roles/RolesPrefabTypes.h"
#include "ui/shop/ShopPrefabTypes.h"
#if QUILLFEN_DEBUG_TOOLS
#include "ui/debug/DebugPrefabTypes.h"
#endif

namespace quillfen {
namespace {

using test::RegisterScreenAreas;

class ScreenLayout : public test::LayoutInLanguage {};

TEST_P(ScreenLayout, EveryScreenFitsTheWindowWithNothingOverlapping) {
    RegisterScreenAreas();
    // The game's own texts in the language under test, not the keys, at the fonts the build packs.
    ASSERT_NO_FATAL_FAILURE(StartInLanguage());
    // The battle's screens among them (the equipment screens) make their sounds through the running battle's.
    SystemContainer battle;
    battle.Register<IBattleSounds>(std::make_shared<test::RecordingBattleSounds>());
    const BattleRuntime::Binding running(battle);
    std::vector<std::string> faults;
    for (const std::string& name : UIFrameworkPrefabTypes::ScreenNames()) {
        UIBase* screen = ui_->Open(name);
        ASSERT_NE(screen, nullptr) << name;
        engine_->AdvanceSeconds(0.5);
        engine::Canvas::UpdateCanvases();
        for (std::string& fault : Faults(name, screen->GetNode())) faults.push_back(std::move(fault));
        ui_->Close(name);
        engine_->AdvanceSeconds(0.3);
    }
    // The lobby's "?" help and the longest notices shown as toasts: each reads whole in its toast.
    for (const char* key : {"UI_TipInfo_Explore", "UI_TipInfo_Endless", "UI_Lock_Backpack", "UI_Sell_FightingAlert"}) {
        TipMessageUI* tip = UIManager::ShowTip(Localization::GetText(key));
        ASSERT_NE(tip, nullptr) << key;
        engine_->AdvanceSeconds(0.1);
        engine::Canvas::UpdateCanvases();
        for (std::string& fault : Faults(std::string("toast ") + key, tip->GetNode())) faults.push_back(std::move(fault));
        tip->GetNode().DestroyImmediate();
    }
    EXPECT_TRUE(faults.empty()) << Described(faults);
}
INSTANTIATE_TEST_SUITE_P(DisplaysAndLanguages, ScreenLayout, test::EverySizeIn(test::kLongTextLanguages),
                         test::SizeAndLanguageName);

}  // namespace
}  // namespace quillfen
