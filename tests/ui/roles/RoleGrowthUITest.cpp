// The role growth screen over its shipped template and the shipped role
// tables: the first star with the collection level, one star view per star in
// its slot, centring a tapped star, the model, the role's picture where the
// model stands and the show effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "tests/ui/roles/RoleScreensFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleModelLoader.h"
#include "ui/roles/RolePropretyGroup.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/ModelRotationView.h"
#include "ui/widgets/RadarView.h"

namespace quillfen::test {
namespace {

class RoleGrowthUITest : public RoleScreensFixture {
protected:
    RoleGrowthUI* Open(const std::string& formId) {
        auto* screen = UIManager::Open<RoleGrowthUI>();
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        screen->Setup(*ConfigTables::Get<RoleCfg>(formId));
        return screen;
    }
    static std::vector<engine::Vector3> Places(const RoleGrowthUI& screen) {
        std::vector<engine::Vector3> places;
        for (const auto& view : screen.LevelViews()) places.push_back(view.Get()->LocalPosition());
        return places;
    }
    // Children of the model point that are models (the show effects stand there too).
    static int Models(const RoleGrowthUI& screen) {
        int count = 0;
        for (const auto& child : screen.roleModelPoint.Get()->Children()) {
            count += child->Name().rfind("effect_", 0) == 0 ? 0 : 1;
        }
        return count;
    }
};

TEST_F(RoleGrowthUITest, ShowsTheFirstStarAtTheCollectionLevelWithAViewPerStar) {
    lobby_->SetRoleLevel("ThunderCaller", 4);
    // A role the collection has no record of shows level 0.
    RoleCfg unknown = *ConfigTables::Get<RoleCfg>("ThunderCaller_1");
    unknown.className = "Nobody";
    const struct {
        const RoleCfg* role;
        std::string name;
        bool radar;
    } cases[] = {{ConfigTables::Get<RoleCfg>("ThunderCaller_1"), "T(Role_ThunderCaller_Name) LV.4", true},
                 {&unknown, "T(Role_ThunderCaller_Name) LV.0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = UIManager::Open<RoleGrowthUI>();
        ASSERT_NE(screen, nullptr);
        screen->Setup(*c.role);
        EXPECT_EQ(TextOf(screen->nameTxt.Get()), c.name);
        EXPECT_EQ(TextOf(screen->priceTxt.Get()), "5");
        EXPECT_EQ(Places(*screen), (std::vector<engine::Vector3>{{0, 0, 0}, {50, -200, 0}, {50, 200, 0}}));
        EXPECT_FALSE(screen->roleViewTmpl->GetNode().ActiveSelf());
        EXPECT_EQ(Models(*screen), 1);
        EXPECT_EQ(screen->modelRotatiionView->Model(), screen->Model());
        EXPECT_FLOAT_EQ(screen->Model()->LocalScale().x, c.role->uiModelScale);
        const std::vector<float> radar =
            c.radar ? ConfigTables::Get<RoleUpgradeCfg>("ThunderCaller")->radarValues : std::vector<float>{};
        EXPECT_EQ(screen->raderView->values, radar);
        // The show effects are found a frame after the first refresh.
        EXPECT_FALSE(screen->ShowEffectsFound());
        Frame();
        EXPECT_TRUE(screen->ShowEffectsFound());
        ui_->CloseAll();
        Frame();
    }
}

TEST_F(RoleGrowthUITest, ATappedStarMovesToTheCentreAndShowsItsFormAtTheSameLevel) {
    lobby_->SetRoleLevel("ThunderCaller", 3);
    RoleGrowthUI* screen = Open("ThunderCaller_1");
    ASSERT_NE(screen, nullptr);
    engine_->AdvanceSeconds(0.6);
    audio_->FrameUpdate(1.0f);  // the opening sound's cooldown is over (the game ticks it every frame)
    const std::string health1 = TextOf(screen->propretyGroup->healthTxt.Get());
    ASSERT_NE(screen->Model(), nullptr);
    // A handle, not the address: the allocator may give the new model the old one's memory.
    const engine::NodeHandle firstModel = screen->Model()->Handle();
    std::vector<engine::Node*> views;
    for (const auto& view : screen->LevelViews()) views.push_back(view.Get());
    ASSERT_EQ(views.size(), 3u);

    const std::size_t heard = Effects().size();
    Tap(*views[2]);
    EXPECT_EQ(SoundsSince(heard), (std::vector<std::string>{"UI_CommonOpen"}));
    EXPECT_FALSE(screen->levelSelect->ActiveSelf()) << "hidden while the stars move";
    EXPECT_EQ(screen->Role()->id, "ThunderCaller_3");
    EXPECT_EQ(Models(*screen), 1);
    EXPECT_FALSE(firstModel && firstModel.Get() == screen->Model()) << "the first star's model is still shown";
    // The new model, with the parts below it, is on the UI layer; the point it stands at keeps its own.
    const std::vector<int> layers = Layers(*screen->Model());
    EXPECT_GT(layers.size(), 1u) << "the shipped model has parts below it";
    EXPECT_EQ(layers, std::vector<int>(layers.size(), RoleModelLoader::kUiLayer));
    EXPECT_EQ(screen->roleModelPoint->Layer(), 0);
    EXPECT_NE(TextOf(screen->propretyGroup->healthTxt.Get()), health1);
    // The name and cost keep the first star.
    EXPECT_EQ(TextOf(screen->nameTxt.Get()), "T(Role_ThunderCaller_Name) LV.3");
    engine_->AdvanceSeconds(0.3);
    EXPECT_EQ(views[2]->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(views[0]->LocalPosition(), (engine::Vector3{50, -200, 0}));
    EXPECT_EQ(views[1]->LocalPosition(), (engine::Vector3{50, 200, 0}));
    EXPECT_TRUE(screen->levelSelect->ActiveSelf());

    Tap(*views[0]);
    engine_->AdvanceSeconds(0.3);
    EXPECT_EQ(Places(*screen), (std::vector<engine::Vector3>{{0, 0, 0}, {50, -200, 0}, {50, 200, 0}}));
    EXPECT_EQ(TextOf(screen->propretyGroup->healthTxt.Get()), health1);

    // The centred star: the sound and nothing else.
    engine::Node* model = screen->Model();
    const std::size_t before = Effects().size();
    Tap(*views[0]);
    EXPECT_EQ(SoundsSince(before), (std::vector<std::string>{"UI_CommonOpen"}));
    EXPECT_EQ(screen->Model(), model);
    EXPECT_TRUE(screen->levelSelect->ActiveSelf());
}

TEST_F(RoleGrowthUITest, AOneStarRoleGetsOneViewAndItsTapOnlySounds) {
    RoleCfg single = *ConfigTables::Get<RoleCfg>("ThunderCaller_1");
    single.upgradeId.clear();
    auto* screen = UIManager::Open<RoleGrowthUI>();
    ASSERT_NE(screen, nullptr);
    screen->Setup(single);
    ASSERT_EQ(screen->LevelViews().size(), 1u);
    EXPECT_EQ(screen->LevelViews()[0].Get()->LocalPosition(), (engine::Vector3{0, 0, 0}));
    engine::Node* model = screen->Model();
    Tap(*screen->LevelViews()[0].Get());
    EXPECT_EQ(screen->Model(), model);
    ui_->CloseAll();
}

TEST_F(RoleGrowthUITest, TheModelsPlaceShowsTheTappedStarsPictureAndNothingForAMissingOne) {
    RoleCfg missing = *ConfigTables::Get<RoleCfg>("ThunderCaller_1");
    missing.icon = "Role/no_such_picture";
    const struct {
        const RoleCfg* role;
        bool shown;
    } cases[] = {{ConfigTables::Get<RoleCfg>("Archer_1"), true}, {&missing, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role->icon);
        auto* screen = UIManager::Open<RoleGrowthUI>();
        ASSERT_NE(screen, nullptr);
        screen->Setup(*c.role);
        ASSERT_NE(screen->rolePortrait.Get(), nullptr);
        EXPECT_EQ(screen->rolePortrait->GetNode().ActiveSelf(), c.shown);
        const AtlasSprite* sprite = AtlasCache::GetSprite(c.role->icon);
        EXPECT_EQ(screen->rolePortrait->Sprite(), sprite ? sprite->Ref() : engine::SpriteRef{});
        ui_->CloseAll();
        Frame();
    }
    // A tapped star shows its own form's picture.
    RoleGrowthUI* screen = Open("ThunderCaller_1");
    ASSERT_NE(screen, nullptr);
    engine_->AdvanceSeconds(0.6);
    Tap(*screen->LevelViews()[2].Get());
    const AtlasSprite* third = AtlasCache::GetSprite(ConfigTables::Get<RoleCfg>("ThunderCaller_3")->icon);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(screen->rolePortrait->Sprite(), third->Ref());
    EXPECT_TRUE(screen->rolePortrait->GetNode().ActiveSelf());
}

TEST_F(RoleGrowthUITest, TheCloseButtonClosesTheScreen) {
    RoleGrowthUI* screen = Open("Archer_1");
    ASSERT_NE(screen, nullptr);
    Frame(3);
    Tap(screen->closeBtn->GetNode());
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(UIManager::IsOpen<RoleGrowthUI>());
}

}  // namespace
}  // namespace quillfen::test
