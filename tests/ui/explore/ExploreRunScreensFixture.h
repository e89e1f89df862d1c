// The explore run's result and trader screens on their shipped templates with
// a real explore run: the shipped tables, the explore battle's systems from
// the catalog (mode, map, dialogs, trader, record, honors, rewards), the
// lobby's container as the app builds it (the settlement pays into its player
// data, chapter progress, currencies and role collection; its ad reward system
// runs over scripted ad networks), the screens installed as the app installs
// them and the app's scene flow recorded. The battle's screens are the game's
// own joins, registered in the battle's container as the battle scene does.
// The screens the run opens by name go to the UI manager when they are this
// area's; the others are only recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/MetaSystemHub.h"
#include "battle/fx/BundleAssetLoader.h"
#include "battle/fx/effects/EffectPoint.h"
#include "battle/fx/effects/IParticleSystem.h"
#include "battle/fx/effects/ISortingRenderer.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "core/IInitSystem.h"
#include "core/SystemContainer.h"
#include "explore/ExploreFixture.h"
#include "explore/RegisterExploreSystems.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/map/ExploreRecordSystem.h"
#include "explore/trader/TraderSystem.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "services/AdRewardSystem.h"
#include "support/ExploreBattle.h"
#include "support/PointerDriver.h"
#include "support/RunRewardsFixture.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedRandom.h"
#include "support/ScopedWallClock.h"
#include "tests/services/AdFakes.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreResultPrefabTypes.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/TraderUI.h"
#include "support/RecordingHomeServices.h"

namespace quillfen::test {

// A particle system and a renderer that note what the result screens ask of them.
// The game's screen joins, with every request recorded ("open <screen>", "close <screen>"); only the
// screens these tests look at (the run's result screens and the trader) reach the UI manager.
class OursScreenJoins final : public BattleScreenJoins {
public:
    UIBase* OpenClass(std::string_view screenName) override {
        requests->push_back("open " + std::string(screenName));
        return Ours(screenName) ? BattleScreenJoins::OpenClass(screenName) : nullptr;
    }
    void CloseClass(std::string_view screenName) override {
        requests->push_back("close " + std::string(screenName));
        if (Ours(screenName)) BattleScreenJoins::CloseClass(screenName);
    }
    static bool Ours(std::string_view screen) {
        return screen == ExploreResultUI::ClassName || screen == EndlessResultUI::ClassName ||
               screen == TraderUI::ClassName;
    }
    std::vector<std::string>* requests = nullptr;
};

class NotedParticles : public engine::Component, public IParticleSystem {
public:
    explicit NotedParticles(std::vector<std::string>* log) : log_(log) {}
    void Clear(bool /*withChildren*/) override {}
    void Play(bool withChildren) override { log_->push_back(GetNode().Name() + (withChildren ? " +children" : "")); }

private:
    std::vector<std::string>* log_;
};

class NotedRenderer : public engine::Component, public ISortingRenderer {
public:
    int SortingOrder() const override { return order; }
    void SetSortingOrder(int value) override { order = value; }
    int order = 0;
};

class ExploreRunScreensFixture : public WidgetFixture {
protected:
    static constexpr const char* kChapter = "Chapter_1";

    void SetUp() override {
        ExploreResultPrefabTypes::Register();
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        pointer = std::make_unique<PointerDriver>();
        tables_ = std::make_shared<OverlayTextSource>(SourceDir() / "data");
        ConfigTables::SetSource(tables_);
        LayTables();
        folder_ = std::filesystem::temp_directory_path() /
                  ("quillfen-explore-screens-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        saves_.Init(folder_, "device-test");
        SaveFileManager::Instance().Init(folder_, "device-test");
        wallClock_ = std::make_unique<ScopedWallClock>(DateTime::FromTicks(638000000000000000LL));
        random_ = std::make_unique<ScopedRandom>(std::make_unique<engine::XorShift128>(7));


        // The ad service over scripted networks, and the ad reward system paying into the run.
        AdPlatform::Parts ads;
        ads.networkA = networkA;
        ads.networkB = networkB;
        ads.language = [] { return TextLanguage::en; };
        ads.showTip = [this](std::string_view text) { adCalls.push_back("tip " + std::string(text)); };
        AdPlatform::Use(ads);
        AdRewardSystem::Links links;
        links.grantRunReward = [this] {
            if (!mode) return false;
            mode->GrantAdReward();
            return true;
        };
        links.activeSceneName = [] { return std::string("Battle"); };

        // The lobby's container as the game's start-up builds it, over this test's save folder.
        // The app's scene flow above it, recorded.
        auto home = std::make_shared<RecordingHomeServices>();
        home->journal = [this](const std::string& line) { flow.push_back(line); };
        lobby_ = std::make_unique<MetaSystemHub>(&saves_, home, std::move(links));
        lobby_->Init();
        ASSERT_NE(lobby_->GetContext(), nullptr);
        adRewards = lobby_->GetContext()->Get<AdRewardSystem>();
        ASSERT_NE(adRewards, nullptr);
        RegisterRunModeSystems();
        RegisterRewardSystems();
        RegisterExploreSystems();
    }

    // The test's own tables over the shipped ones, before the lobby reads them.
    virtual void LayTables() {}

    void TearDown() override {
        if (lobby_) lobby_->Release();
        lobby_.reset();
        adRewards = nullptr;
        battleBinding.reset();
        battle.reset();
        AdPlatform::Use({});
        wallClock_.reset();
        random_.reset();
        ConfigTables::SetSource(nullptr);
        WidgetFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Lays a table's text over the shipped one (before its first use).
    void SetTable(const std::string& table, const std::string& text) { tables_->texts["Config/" + table] = text; }

    // The explore battle's systems as its root registers them, and a run started on the chapter.
    void StartRun() {
        // The battle's screens as the battle scene gives them to its root, every request recorded.
        auto screens = std::make_shared<OursScreenJoins>();
        screens->requests = &requests;
        ASSERT_NO_FATAL_FAILURE(test::MakeExploreBattle(battle, test::ExploreRunStart(kChapter), std::move(screens)));
        battleBinding.emplace(*battle);
        mode = dynamic_cast<ExploreModeSystem*>(battle->Get<BattleModeSystem>());
        ASSERT_NE(mode, nullptr);
        map = battle->Get<ExploreMapSystem>();
        trader = battle->Get<TraderSystem>();
        record = battle->Get<ExploreRecordSystem>();
        ASSERT_TRUE(map && trader && record);
        mode->StartMode();
    }

    // Lets tweens, routines and layout run as the next frames would.
    void Frames(int count = 1, float dt = 1.0f / 60.0f) {
        engine_->AdvanceFrames(count, dt);
        engine::Canvas::UpdateCanvases();
    }
    void Seconds(double seconds) {
        engine_->AdvanceSeconds(seconds);
        engine::Canvas::UpdateCanvases();
    }

    PlayerDataSystem& Player() { return *lobby_->GetContext()->Get<PlayerDataSystem>(); }
    RoleCollectionSystem& Roles() { return *lobby_->GetContext()->Get<RoleCollectionSystem>(); }

    static std::string TextOf(const engine::ComponentRef<engine::Text>& text) {
        return text.Get() ? text->GetText() : std::string("<none>");
    }
    static bool Shown(const engine::Node* node) { return node && node->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }
    int Opened(const std::string& screen) const {
        return static_cast<int>(std::count(requests.begin(), requests.end(), "open " + screen));
    }

    std::unique_ptr<PointerDriver> pointer;
    AdRewardSystem* adRewards = nullptr;
    std::unique_ptr<SystemContainer> battle;
    // The battle as the running one, once the run started.
    std::optional<BattleRuntime::Binding> battleBinding;
    ExploreModeSystem* mode = nullptr;
    ExploreMapSystem* map = nullptr;
    TraderSystem* trader = nullptr;
    ExploreRecordSystem* record = nullptr;
    std::vector<std::string> requests;
    std::vector<std::string> flow;
    CallLog adCalls;
    std::shared_ptr<FakeNetworkA> networkA = std::make_shared<FakeNetworkA>(adCalls);
    std::shared_ptr<FakeNetworkB> networkB = std::make_shared<FakeNetworkB>(adCalls);

private:
    std::unique_ptr<MetaSystemHub> lobby_;
    ScopedBattleCatalog catalog_;
    std::shared_ptr<OverlayTextSource> tables_;
    std::filesystem::path folder_;
    SaveFileManager saves_;
    std::unique_ptr<ScopedRandom> random_;
    std::unique_ptr<ScopedWallClock> wallClock_;
};

}  // namespace quillfen::test
