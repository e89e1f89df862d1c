// The explore battle's systems as its root registers them from the catalog
// (the reward system, then the explore mode's systems in their order, the mode
// controller under its interface's name), with the run's equipment a stand-in,
// and the run start the root registers with them.
// The battle's screens go in after them, as the root registers them: the test's
// own, or a recording one; then sounds nobody hears. The test registers the catalog's areas first.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ScreenPorts.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/RunStart.h"
#include "core/GameMode.h"
#include "core/SystemContainer.h"
#include "engine/scene/Node.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingBattleScreens.h"
#include "support/RecordingBattleSounds.h"
#include "support/RunRewardsFixture.h"

namespace quillfen::test {

// What an explore run of the chapter starts from.
inline RunStart ExploreRunStart(std::string chapterId) {
    RunStart start;
    start.mode = GameMode::Explore;
    start.chapterId = std::move(chapterId);
    return start;
}

// Call under ASSERT_NO_FATAL_FAILURE.
inline void MakeExploreBattle(std::unique_ptr<SystemContainer>& battle, RunStart start,
                              ScreenPorts screens = std::make_shared<RecordingBattleScreens>()) {
    battle = std::make_unique<SystemContainer>();
    battle->Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), "EquipmentSystem");
    ASSERT_TRUE(BattleSystemCatalog::RegisterInto(*battle, "BattleRewardSystem"));
    const std::vector<std::string_view> names = BattleMono::ModeSystemOrder(GameMode::Explore);
    for (std::size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(BattleSystemCatalog::RegisterInto(*battle, names[i], i == 0 ? "BattleModeSystem" : ""));
    }
    battle->Register<RunStartSystem>(std::make_shared<RunStartSystem>(std::move(start)));
    screens.RegisterInto(*battle);
    battle->Register<IAnalytics>(std::make_shared<RecordingAnalytics>());
    battle->Register<IBattleSounds>(std::make_shared<RecordingBattleSounds>());
}

// The explore battle's root woken as the battle scene wakes it, its container holding the systems
// MakeExploreBattle registers (the catalog's reward system and explore mode systems, a recording
// equipment bag), or the given catalog entries alone, and the given screens. The screens find its
// systems as in the game, through the running root; it goes (its systems destroyed, its screens
// closed) with this object. The catalog is the test's own again once the root woke.
class ExploreBattleRoot {
public:
    explicit ExploreBattleRoot(ScreenPorts screens = std::make_shared<RecordingBattleScreens>(),
                               RunStart start = ExploreRunStart(""))
        : ExploreBattleRoot(ExploreEntries(), std::move(screens), std::move(start)) {}
    ExploreBattleRoot(BattleSystemCatalog::Snapshot entries, const ScreenPorts& screens,
                      RunStart start = ExploreRunStart("")) {
        const BattleSystemCatalog::Snapshot saved = BattleSystemCatalog::Save();
        BattleSystemCatalog::Restore(std::move(entries));
        BattleMono::Settings settings;
        settings.groupNodes.resize(2);
        screens.GiveTo(settings);
        settings.runStart = std::move(start);
        settings.analytics = std::make_shared<RecordingAnalytics>();
        node_ = engine::Node::Create("Battle");
        mono_ = node_->AddComponent<BattleMono>(std::move(settings));  // wakes: the container is built
        BattleSystemCatalog::Restore(saved);
    }
    ~ExploreBattleRoot() {
        if (mono_) mono_->OnDestroy();
    }
    ExploreBattleRoot(const ExploreBattleRoot&) = delete;
    ExploreBattleRoot& operator=(const ExploreBattleRoot&) = delete;

    ISystemContainer& Systems() { return mono_->Context(); }
    template <NamedSystem T>
    T* Get() {
        return Systems().Get<T>();
    }

    // The catalog's reward system and explore mode systems, with the run's equipment a stand-in.
    static BattleSystemCatalog::Snapshot ExploreEntries() {
        const BattleSystemCatalog::Snapshot saved = BattleSystemCatalog::Save();
        BattleSystemCatalog::Snapshot kept;
        std::vector<std::string_view> names = BattleMono::ModeSystemOrder(GameMode::Explore);
        names.push_back("BattleRewardSystem");
        for (const std::string_view name : names) {
            if (const auto found = saved.find(std::string(name)); found != saved.end()) kept.insert(*found);
        }
        kept["EquipmentSystem"] = [](ISystemContainer& container, std::string_view name) {
            container.Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), name);
        };
        return kept;
    }

private:
    engine::Node::Ptr node_;
    BattleMono* mono_ = nullptr;
};

}  // namespace quillfen::test
