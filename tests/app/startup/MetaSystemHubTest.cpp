// The lobby's hub on the shipped tables, without the rest of the app: nothing
// before Init; Init registers and starts the systems in their order and hands
// the container to the layers below; a second Init changes nothing; Release
// runs the systems' Destroy (no listener of the lobby's events is left) and
// withdraws the container, after which a new Init builds a fresh one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/MetaSystemHub.h"
#include "app/startup/LobbySystemOrder.h"
#include "assets/AssetBundleManager.h"
#include "config/ConfigRowTypes.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "engine/device/Device.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "meta/save/SaveFileManager.h"
#include "services/AdRewardSystem.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ShippedBundlesFolder.h"

namespace quillfen::test {
namespace {

class MetaSystemHubTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::path bundles;
        ASSERT_NO_FATAL_FAILURE(FindShippedBundles(bundles));
        engine_ = std::make_unique<HeadlessEngine>();
        host_ = engine::Node::Create("GameBase");
        ConfigRowTypes::RegisterAll();
        assets_ = std::make_unique<AssetBundleManager>(bundles.string() + "/");
        assets_->Init(*host_);
        saves_.Init(engine_->TempDir() / "data", engine::Device::UniqueId());
    }
    void TearDown() override {
        assets_.reset();
        ConfigTables::Clear();
        engine_.reset();
    }

    std::unique_ptr<HeadlessEngine> engine_;
    engine::Node::Ptr host_;
    std::unique_ptr<AssetBundleManager> assets_;
    SaveFileManager saves_;
    LogCapture logs_;
};

TEST_F(MetaSystemHubTest, TheSystemsStandInTheirOrderAndLiveFromInitToRelease) {
    MetaSystemHub hub(&saves_);
    EXPECT_EQ(hub.GetContext(), nullptr);
    hub.FrameUpdate();  // nothing to run yet
    const std::size_t restoredListeners = EventCenter::Instance().ListenerCount(PlayerDataSystem::DataRestoredEvent);

    hub.Init(*host_);
    ISystemContainer* lobby = hub.GetContext();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(LobbySystems::GetContainer(), lobby);
    ExpectLobbySystemsInOrder(*lobby);
    // Initialised in that order: the later systems read the profile the first one loaded.
    EXPECT_FALSE(lobby->Get<DeckSystem>()->GetDecks().empty());
    EXPECT_GT(EventCenter::Instance().ListenerCount(PlayerDataSystem::DataRestoredEvent), restoredListeners);

    hub.Init(*host_);
    EXPECT_TRUE(logs_.Contains(engine::LogLevel::Warning, "second start is ignored"));
    EXPECT_EQ(hub.GetContext(), lobby);

    hub.Release(*host_);
    EXPECT_EQ(LobbySystems::GetContainer(), nullptr);
    EXPECT_EQ(EventCenter::Instance().ListenerCount(PlayerDataSystem::DataRestoredEvent), restoredListeners);
    hub.FrameUpdate();  // the systems are gone: nothing runs

    hub.Init(*host_);
    ASSERT_NE(hub.GetContext(), nullptr);
    EXPECT_EQ(LobbySystems::GetContainer(), hub.GetContext());
    hub.Release(*host_);
}

TEST_F(MetaSystemHubTest, TheAppsHubAnswersNoneBeforeItStarts) {
    if (MetaSystemHub::Instance().GetContext() != nullptr) GTEST_SKIP() << "the app's hub ran in this process";
    EXPECT_EQ(LobbySystems::Get<PlayerDataSystem>(), nullptr);
}

}  // namespace
}  // namespace quillfen::test
