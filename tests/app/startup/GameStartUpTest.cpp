// The game's start, headless: the logo hands over to "Start" after its wait,
// the persistent root starts the managers in their order (each one ready
// before the next that needs it), keeps itself and reaches the lobby; the
// lobby's systems stand in their order, and the root's frame saves a changed
// profile and, when it goes, shuts the lobby systems down.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameBase.h"
#include "app/GameModeFlow.h"
#include "app/LogViewer.h"
#include "app/LogoScene.h"
#include "app/MetaSystemHub.h"
#include "app/SceneLoader.h"
#include "app/startup/LobbySystemOrder.h"
#include "battle/world/BattleMono.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "meta/save/PlayerData.h"
#include "meta/save/SaveFileManager.h"
#include "services/AdRewardSystem.h"
#include "services/AnalyticsFacade.h"
#include "support/AppStart.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "ui/home/ContactUsUI.h"
#include "ui/home/HomeServices.h"
#include "ui/home/SettingUI.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/HomeShopUI.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen::test {
namespace {

std::string ActiveName(HeadlessEngine& engine) {
    engine::Scene* scene = engine.Scenes().ActiveScene();
    return scene ? scene->Name() : "";
}

class GameStartUpTest : public ::testing::Test {
protected:
    void Start(AppScenes::Options options = {}) {
        engine_ = std::make_unique<HeadlessEngine>();
        ASSERT_NO_FATAL_FAILURE(app_.Register(engine_->Scenes(), options));
    }
    void TearDown() override { engine_.reset(); }

    AppStart app_;  // after the engine goes
    std::unique_ptr<HeadlessEngine> engine_;
    LogCapture logs_;
};

TEST_F(GameStartUpTest, TheRootStartsTheManagersInOrderAndTheStartSceneMovesOnToTheLobby) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
    const std::vector<std::string> expected(GameBase::ManagerOrder().begin(), GameBase::ManagerOrder().end());
    EXPECT_EQ(app_.managers, expected);
    EXPECT_EQ(expected, (std::vector<std::string>{"ColorAssistSetting", "AssetBundleManager", "UIManager", "ObjectPool",
                                                  "AudioManager", "Localization", "SaveFileManager", "SceneLoader",
                                                  "MetaSystemHub", "CloudSaveService", "PseudoRandomRegistry"}));
    // The managers' own objects hang under the root, which no load touches.
    engine::Node* root = engine_->Scenes().PersistentScene().Find("GameBase");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->Find("UIRoot"), nullptr);
    EXPECT_NE(root->Find("GameObject Pool Manager"), nullptr);
    EXPECT_NE(root->Find("AudioManager"), nullptr);

    engine_->AdvanceFrames(1);
    EXPECT_EQ(ActiveName(*engine_), "Lobby");
    EXPECT_EQ(engine_->Scenes().PersistentScene().Find("GameBase"), root);
    // The log viewer is made in debug builds only, and kept too.
    EXPECT_EQ(engine_->Scenes().PersistentScene().Find("Reporter Variant") != nullptr, GameBase::IsDebugBuild());

    // The lobby's systems in their order, reachable from the layers below.
    ISystemContainer* lobby = MetaSystemHub::Instance().GetContext();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(LobbySystems::GetContainer(), lobby);
    ExpectLobbySystemsInOrder(*lobby);
    // The screens' scene flow is the game mode flow, and the ad rewards pay a run through its battle.
    const auto* home = lobby->Get<HomeServices>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GetMode(), GameModeFlow::Instance().GetMode());
    const auto* ads = lobby->Get<AdRewardSystem>();
    ASSERT_TRUE(ads->GetLinks().grantRunReward);
    EXPECT_FALSE(ads->GetLinks().grantRunReward()) << "no battle runs in the lobby";
    // The analytics facade rides on the root.
    EXPECT_NE(AnalyticsFacade::Instance(), nullptr);
    // A battle scene starts from the game mode flow's run start: its mode, and the lobby's deck pools.
    const RunStart start = GameModeFlow::Instance().MakeRunStart();
    EXPECT_EQ(start.mode, GameModeFlow::Instance().GetMode());
    ASSERT_TRUE(start.deckPools);
    ASSERT_NE(LobbySystems::Get<DeckSystem>(), nullptr);
    EXPECT_EQ(start.deckPools(-1), LobbySystems::Get<DeckSystem>()->BuildRolePools(-1));
    EXPECT_EQ(logs_.Errors(), "");
}

// main.cpp builds the device (the window's keyboard and browser) and hands it to the root: the screens the
// game opens run on it, and when the root goes the UI manager is back on the headless device.
TEST_F(GameStartUpTest, TheScreensRunOnTheDeviceTheAppGivesTheRoot) {
    std::vector<std::string> opened;
    AppScenes::Options options;
    options.root.platform = DevicePlatform([](DeviceKey key) { return key == DeviceKey::W; },
                                           [&opened](const std::string& address) { opened.push_back(address); });
    ASSERT_NO_FATAL_FAILURE(Start(std::move(options)));
    ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
    engine_->AdvanceFrames(1);
    HomeShopUI* shop = UIManager::Open<HomeShopUI>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->Platform().KeyHeld(DeviceKey::W));
    EXPECT_FALSE(shop->Platform().KeyHeld(DeviceKey::M));
    shop->OnClickPrivacy();
    shop->OnClickService();
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(UiFormat::PrivacyPolicyUrl()),
                                                std::string(UiFormat::TermsOfServiceUrl())}));
    engine_.reset();
    EXPECT_FALSE(UIManager::Instance().Platform().KeyHeld(DeviceKey::W));
    EXPECT_EQ(logs_.Errors(), "");
}

// The settings' privacy and terms links and the contact screen's community link open in the device's browser
// too (not through the game-services platform, which opens no page), each press once.
TEST_F(GameStartUpTest, TheSettingsAndContactLinksOpenInTheDevicesBrowser) {
    std::vector<std::string> opened;
    AppScenes::Options options;
    options.root.platform =
        DevicePlatform({}, [&opened](const std::string& address) { opened.push_back(address); });
    ASSERT_NO_FATAL_FAILURE(Start(std::move(options)));
    ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
    engine_->AdvanceFrames(1);
    SettingUI* settings = UIManager::Open<SettingUI>();
    ASSERT_NE(settings, nullptr);
    engine_->AdvanceFrames(1);
    ASSERT_TRUE(settings->iosPrivacyBtn && settings->iosServiceBtn);
    settings->iosPrivacyBtn->OnClick().Invoke();
    settings->iosServiceBtn->OnClick().Invoke();
    ContactUsUI* contact = UIManager::Open<ContactUsUI>();
    ASSERT_NE(contact, nullptr);
    engine_->AdvanceFrames(1);
    ASSERT_TRUE(contact->fbGoBtn);
    contact->fbGoBtn->OnClick().Invoke();
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(UiFormat::PrivacyPolicyUrl()),
                                                std::string(UiFormat::TermsOfServiceUrl()),
                                                std::string(ContactUsUI::CommunityPageUrl())}));
    EXPECT_EQ(logs_.Errors(), "");
}

TEST_F(GameStartUpTest, TheLogoLoadsStartAfterItsAnimationAndTheWait) {
    AppScenes::Options options;
    options.logoSeconds = 0.5f;
    options.changeSceneDelayAfterAnim = 2.0f;
    ASSERT_NO_FATAL_FAILURE(Start(options));
    ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
    engine_->AdvanceSeconds(2.4);
    EXPECT_EQ(ActiveName(*engine_), "Logo");
    EXPECT_TRUE(app_.managers.empty());
    engine_->AdvanceSeconds(0.2);
    EXPECT_EQ(app_.managers.size(), GameBase::ManagerOrder().size());
    engine_->AdvanceFrames(2);
    EXPECT_EQ(ActiveName(*engine_), "Lobby");
}

TEST_F(GameStartUpTest, AZeroDelayStillLoadsStartInALaterFrame) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
    auto* logo = engine_->Scenes().ActiveScene()->Find("Logo")->GetComponent<LogoScene>();
    ASSERT_NE(logo, nullptr);
    logo->changeSceneDelayAfterAnim = 0.0f;
    logo->OnAnimComplete();
    EXPECT_EQ(ActiveName(*engine_), "Logo");
    engine_->AdvanceFrames(1);
    EXPECT_FALSE(app_.managers.empty());
}

TEST_F(GameStartUpTest, TheRootsFrameSavesAChangedProfileAndItsEndShutsTheLobbyDown) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(engine_->Scenes().LoadScene("Start"));
    engine_->AdvanceFrames(2);
    auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    ASSERT_NE(currency, nullptr);
    const int gems = currency->GetGems();
    currency->AddGems(7);
    engine_->AdvanceFrames(1);
    // A fresh read of the saved profile holds the change.
    SaveFileManager reader;
    reader.Init(engine_->TempDir() / "data", engine::Device::UniqueId());
    const auto saved = reader.Load<PlayerData>();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->gem, gems + 7);

    engine_.reset();
    EXPECT_EQ(LobbySystems::GetContainer(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
