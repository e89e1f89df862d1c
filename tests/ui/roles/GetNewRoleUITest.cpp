// The new role screen over its shipped template: the role collection opens
// it for a role whose first cards the player gets, later new roles wait and are greeted one
// per OK (the most recent first), and each greeting restarts the fade and
// slide with one model at the model point.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/MissingHook.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "tests/ui/roles/RoleScreensFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/GetNewRoleUI.h"
#include "ui/roles/RoleModelLoader.h"
#include "ui/widgets/RadarView.h"

namespace quillfen::test {
namespace {

class GetNewRoleUITest : public RoleScreensFixture {
protected:
    GetNewRoleUI* Screen() { return UIManager::Get<GetNewRoleUI>(); }
    std::string Shown() {
        GetNewRoleUI* screen = Screen();
        return screen ? TextOf(screen->nameTxt.Get()) : "(closed)";
    }
    void TapOk() {
        Tap(Screen()->okBtn->GetNode());
        engine_->AdvanceSeconds(0.5);
    }
    static int Models(GetNewRoleUI& screen) { return static_cast<int>(screen.modelPoint.Get()->ChildCount()); }
    // The sprite of the picture shown on the model's panel ("" when none shows).
    std::string Picture() {
        const engine::Image* portrait = Screen() ? Screen()->rolePortrait.Get() : nullptr;
        return portrait && portrait->GetNode().ActiveInHierarchy() ? portrait->Sprite().Path() : std::string();
    }
    static std::string IconOf(const char* key) { return ConfigTables::Get<RoleCfg>(std::string(key) + "_1")->icon.str(); }
};

TEST_F(GetNewRoleUITest, NewRolesAreGreetedOnePerOkTheMostRecentFirst) {
    // Roles of the shipped table that a new profile does not own (their records wait with no cards).
    for (const char* key : {"Gumiho", "Minotaurus", "DarkSoul"}) ASSERT_FALSE(lobby_->Roles().HasRole(key)) << key;
    ASSERT_TRUE(lobby_->Roles().HasRole("Archer"));
    lobby_->Roles().AddRole("Gumiho", 1);
    ASSERT_NE(Screen(), nullptr) << "the first new role opens the screen at once";
    lobby_->Roles().AddRole("Minotaurus", 1);
    lobby_->Roles().AddRole("DarkSoul", 1);
    // Cards of a role the player owns never wait.
    lobby_->Roles().AddRole("Archer", 1);
    engine_->AdvanceSeconds(0.5);
    EXPECT_EQ(Shown(), "T(Role_Gumiho_Name)");
    EXPECT_EQ(Models(*Screen()), 1);
    EXPECT_EQ(Picture(), IconOf("Gumiho"));
    EXPECT_FALSE(Picture().empty());
    TapOk();
    EXPECT_EQ(Shown(), "T(Role_DarkSoul_Name)");
    EXPECT_EQ(Models(*Screen()), 1);
    EXPECT_EQ(Picture(), IconOf("DarkSoul")) << "the next role's picture replaces the last";
    TapOk();
    EXPECT_EQ(Shown(), "T(Role_Minotaurus_Name)");
    TapOk();
    EXPECT_EQ(Shown(), "(closed)");
    EXPECT_EQ(lobby_->Roles().PopNewRole(), std::nullopt);

    // More cards of a role now owned open nothing.
    lobby_->Roles().AddRole("Gumiho", 1);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(GetNewRoleUITest, WithNoLobbyRunningItsOkIsReportedAndOpeningIsNot) {
    lobby_.reset();
    auto* screen = UIManager::Open<GetNewRoleUI>();
    ASSERT_NE(screen, nullptr);
    screen->Setup("ThunderCaller");
    engine_->AdvanceSeconds(1.0);
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{});
    // The OK asks the collection for the next new role: with none to ask it is reported, and the screen closes.
    TapOk();
    EXPECT_EQ(engine::MissingHook::Reported(), std::vector<std::string>{"LobbySystems.RoleCollectionSystem"});
    EXPECT_EQ(Screen(), nullptr);
    engine::MissingHook::Clear();
}

TEST_F(GetNewRoleUITest, EachRoleFadesAndSlidesInFromTheStartAndShowsItsChart) {
    auto* screen = UIManager::Open<GetNewRoleUI>();
    ASSERT_NE(screen, nullptr);
    engine_->AdvanceSeconds(0.3);
    screen->Setup("ThunderCaller");
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        engine::Node& title = screen->titleTxt->GetNode();
        engine::Node& name = screen->nameTxt->GetNode();
        EXPECT_EQ(title.LocalPosition(), GetNewRoleUI::kTitleStart);
        EXPECT_EQ(name.LocalPosition(), GetNewRoleUI::kNameStart);
        EXPECT_EQ(screen->titleTxt->GetColor().a, 0.0f);
        EXPECT_EQ(screen->nameTxt->GetColor().a, 0.0f);
        EXPECT_EQ(screen->radarGroup->Alpha(), 0.0f);
        EXPECT_EQ(screen->raderView->values, ConfigTables::Get<RoleUpgradeCfg>("ThunderCaller")->radarValues);
        EXPECT_EQ(Models(*screen), 1);
        // The model and the parts below it are on the UI layer; the model point keeps its own.
        ASSERT_NE(screen->Model(), nullptr);
        const std::vector<int> layers = Layers(*screen->Model());
        EXPECT_GT(layers.size(), 1u) << "the shipped model has parts below it";
        EXPECT_EQ(layers, std::vector<int>(layers.size(), RoleModelLoader::kUiLayer));
        EXPECT_EQ(screen->modelPoint->Layer(), 0);
        engine_->AdvanceSeconds(0.5);
        EXPECT_FLOAT_EQ(title.LocalPosition().x, GetNewRoleUI::kTitleEndX);
        EXPECT_FLOAT_EQ(name.LocalPosition().x, GetNewRoleUI::kNameEndX);
        EXPECT_FLOAT_EQ(screen->titleTxt->GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(screen->radarGroup->Alpha(), 1.0f);
        // Shown again: everything starts over from the layout's colours, without their alpha.
        screen->Setup("ThunderCaller");
    }
}

// A model deeper than the shipped ones: every node of it, inactive parts too, goes to the UI layer; what
// stands beside it does not.
TEST(RoleModelLoaderLayers, TheModelAndEveryNodeBelowItGoToTheUiLayer) {
    engine::Node::Ptr point = engine::Node::Create("modelPoint");
    engine::Node* model = point->CreateChild("Model");
    engine::Node* body = model->CreateChild("Body");
    body->CreateChild("Arm")->CreateChild("Hand");
    engine::Node* hidden = model->CreateChild("Hidden");
    hidden->SetActive(false);
    hidden->CreateChild("Spark")->SetLayer(2);
    engine::Node* beside = point->CreateChild("Beside");
    RoleModelLoader::PutOnUiLayer(*model);
    EXPECT_EQ(Layers(*model), std::vector<int>(6, RoleModelLoader::kUiLayer));
    EXPECT_EQ(point->Layer(), 0);
    EXPECT_EQ(beside->Layer(), 0);
}

}  // namespace
}  // namespace quillfen::test
