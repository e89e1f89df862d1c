// The role growth screen filled for shipped roles, in the game's own English
// texts, at the three display sizes: nothing overlaps, is cut or leaves the
// window, every text is drawn large enough to read at 960 x 540, and the
// panel where the model stands shows the role's picture.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/ui/DrawList.h"
#include "support/LayoutCheck.h"
#include "tests/ui/roles/RoleScreensFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/widgets/ModelRotationView.h"

namespace quillfen::test {
namespace {

class RoleGrowthLayoutTest : public RoleScreensFixture {};

TEST_F(RoleGrowthLayoutTest, ReadsWholeAndLargeEnoughWithTheRolesPictureAtEverySize) {
    Localization::UseTextRows<TextCfg>();
    std::vector<std::string> faults;
    // A one-line name (Archer), the longest stat values of the last star (ThunderCaller_3).
    for (const char* id : {"Archer_1", "ThunderCaller_3"}) {
        SCOPED_TRACE(id);
        const RoleCfg* role = ConfigTables::Get<RoleCfg>(id);
        ASSERT_NE(role, nullptr);
        auto* screen = UIManager::Open<RoleGrowthUI>();
        ASSERT_NE(screen, nullptr);
        screen->Setup(*role);
        for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}, std::pair{960, 540}}) {
            SetResolution(width, height);
            engine_->AdvanceSeconds(0.6);
            engine::Canvas::UpdateCanvases();
            const std::string where = std::string(id) + " " + std::to_string(width);
            for (std::string& fault : LayoutCheck::Faults(where, static_cast<float>(width), static_cast<float>(height))) {
                faults.push_back(std::move(fault));
            }
            for (std::string& fault :
                 LayoutCheck::SmallTexts(where, screen->GetNode(), static_cast<float>(height))) {
                faults.push_back(std::move(fault));
            }
            // The picture is drawn, with the role's sprite, inside the model's panel.
            const AtlasSprite* picture = AtlasCache::GetSprite(role->icon);
            ASSERT_NE(picture, nullptr);
            bool drawn = false;
            for (const engine::DrawItem& item : engine::DrawList::Collect()) {
                const engine::Node* node = item.node.Get();
                drawn = drawn || (node && node->IsChildOf(screen->modelRotatiionView->NodePtr()) &&
                                  item.sprite == picture->Ref() && item.color.a > 0.9f);
            }
            EXPECT_TRUE(drawn) << where;
        }
        ui_->CloseAll();
        engine_->AdvanceSeconds(0.3);
    }
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

}  // namespace
}  // namespace quillfen::test
