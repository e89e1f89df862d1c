// Every number the game holds to a range when it reads a save, played to the highest value ordinary play
// reaches with the game's own systems (a role upgraded to MAX, talents to their top, the account to the
// experience table's top, gems, experience and cards at the int limit they stop at, the chapters, ads and
// purchases as play leaves them; a run's purse full, its level at the top through bought experience, its
// life filled, what honors and dialogs add), then the game quit and started again over its data folder:
// each reads back as it was left, and no range is below what play reaches.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/GameModeFlow.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/RunResource.h"
#include "config/ChapterCfg.h"
#include "config/ChapterInfoCfg.h"
#include "config/GlobalCfg.h"
#include "config/PlayerExpCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "core/WallClock.h"
#include "meta/player/ChapterState.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ExploreModeSystem.h"
#include "support/HeadlessGameHost.h"

namespace quillfen::test {
namespace {

class ReachedNumbersTest : public HeadlessGameHost {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartFromLogo()); }

    static PlayerDataSystem& Data() { return *LobbySystems::Get<PlayerDataSystem>(); }
    static const PlayerProfile& Profile() { return Data().GetProfile(); }
    static std::int32_t TalentLevel(const std::string& id) {
        for (const auto& talent : Profile().talentRecords)
            if (talent->id == id) return talent->level;
        return -1;
    }
    ExploreModeSystem* Run() { return dynamic_cast<ExploreModeSystem*>(BattleRuntime::GetSystem<BattleModeSystem>()); }
    // The first chapter's run: a new one, or the one its save holds.
    void EnterTheRun() {
        const ChapterCfg* chapter = ConfigTables::Get<ChapterCfg>("Chapter_1");
        ASSERT_NE(chapter, nullptr);
        GameModeFlow::Instance().StartExplore(*chapter);
        ASSERT_NO_FATAL_FAILURE(AwaitChange());
        ASSERT_EQ(Active(), "Battle");
        ASSERT_NE(Run(), nullptr);
    }
};

// One held field: what play left it at, and how the game reads it.
struct Held {
    std::string field;
    std::function<std::int64_t()> read;
    std::int64_t left = 0;
};

TEST_F(ReachedNumbersTest, EachHeldNumberAtTheTopPlayReachesSurvivesARestart) {
    auto* roles = LobbySystems::Get<RoleCollectionSystem>();
    auto* talents = LobbySystems::Get<TalentSystem>();
    auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    ASSERT_TRUE(roles && talents && currency);

    // The account to the experience table's top, so every talent point there is can be spent.
    currency->AddExp(ConfigTables::GetAll<PlayerExpCfg>().back()->exp);
    const std::int32_t topAccountLevel = ConfigTables::GetAll<PlayerExpCfg>().back()->level;
    ASSERT_EQ(currency->GetLevel(), topAccountLevel);
    // A role upgraded from 1 to MAX, its price paid in gems and cards as the role screens pay it.
    currency->AddGems(1'000'000);
    roles->AddRole("SwordMan", 100'000);
    while (roles->UpgradeRole("SwordMan")) {
    }
    const std::int32_t maxLevel = ConfigTables::Get<RoleUpgradeCfg>("SwordMan")->maxLevel;
    ASSERT_EQ(roles->GetRoleLevel("SwordMan"), maxLevel + 1) << "the rules end a role one above maxLevel";
    ASSERT_TRUE(roles->IsLevelOutOfRange("SwordMan", maxLevel + 1)) << "shown as MAX";
    // The talents in the tree's order, each to its top while the points last.
    std::vector<std::string> topped;
    for (const TalentCfg* row : ConfigTables::GetAll<TalentCfg>()) {
        while (talents->Upgrade(row->id)) {
        }
        if (TalentLevel(row->id) == row->maxLevel) topped.push_back(row->id);
    }
    ASSERT_GE(topped.size(), 3u) << "the first row's talents at their top";
    // Counters without a top of their own stop at the int limit.
    currency->AddGems(INT_MAX);
    currency->AddExp(INT_MAX);
    roles->AddRole("Archer", INT_MAX);
    // The chapters as play leaves them: the first cleared with three stars, the last still locked, the progress
    // past every chapter; the lobby's ads watched today, a shop item bought again and again.
    Data().SetChapterState("Chapter_1", static_cast<std::int32_t>(ChapterState::FinishedWith3Star));
    Data().SetChapterState("Chapter_3", static_cast<std::int32_t>(ChapterState::Locked));
    Data().SetChapterProgress(static_cast<std::int32_t>(ConfigTables::GetAll<ChapterInfoCfg>().size()));
    for (int ad = 0; ad < 5; ++ad) Data().SetLobbyAdWatchCount(Profile().WatchLobbyADTimes + 1);
    Data().SetLastLobbyAdDay(WallClock::Current().LocalNow().Date());
    for (int bought = 0; bought < 7; ++bought) Data().RecordShopPurchase("ReachedNumbersItem");
    // The device's endless record as endless play leaves it after many runs.
    BaseGameData& device = SaveFileManager::Instance().GetGameData();
    device.endlessMaxLevel = 5'000;
    device.endlessBestLevel = 4'999;
    SaveFileManager::Instance().SaveGameData();

    // A run: the purse full, the level at the top through bought experience, some rounds won.
    ASSERT_NO_FATAL_FAILURE(EnterTheRun());
    ExploreModeSystem* run = Run();
    RunStats& stats = run->GetRunStats();
    run->GainCoin(GlobalCfg::MaxCoin * 3);
    while (run->TryAddExp(GlobalCfg::BuyExpAmount)) {
    }
    // What honors, fates and dialogs add to a run, then the life filled to its top.
    for (const RunResource kind : {RunResource::MaxHp, RunResource::BaseIncome, RunResource::BaseInterest,
                                   RunResource::MaxInterestIncome, RunResource::Income, RunResource::Interest})
        run->ChangeResource(kind, 12.0f);
    run->GainHp(1'000);
    for (int round = 0; round < 6; ++round) run->ApplyRoundResult(true, 0);
    run->Save();

    std::vector<Held> lobby = {
        {"account level", [] { return Profile().level; }},
        {"account experience", [] { return Profile().exp; }},
        {"gems", [] { return Profile().gem; }},
        {"talent points", [] { return Profile().talentPoint; }},
        {"SwordMan level", [] { return LobbySystems::Get<RoleCollectionSystem>()->GetRoleLevel("SwordMan"); }},
        {"SwordMan cards", [] { return Data().GetRoleLevels().at("SwordMan")->count; }},
        {"Archer cards", [] { return Data().GetRoleLevels().at("Archer")->count; }},
        {"chapter states", [] { return (*Profile().chapterStates)[0] * 10 + (*Profile().chapterStates)[2]; }},
        {"chapter progress", [] { return Profile().chapterProgress; }},
        {"lobby ads today", [] { return Profile().WatchLobbyADTimes; }},
        {"lobby ad day", [] { return Profile().lastWatchLobbyADDay; }},
        {"purchase count", [] { return Profile().shopPurchaseRecords.back()->purchaseCount; }},
        {"purchase time", [] { return Profile().shopPurchaseRecords.back()->lastPurchaseTime; }},
        {"device endless level", [] { return SaveFileManager::Instance().GetGameData().endlessMaxLevel; }},
        {"device best endless level", [] { return SaveFileManager::Instance().GetGameData().endlessBestLevel; }},
    };
    for (const std::string& id : topped) lobby.push_back({"talent " + id, [id] { return TalentLevel(id); }});
    std::vector<Held> inRun = {
        {"run coins", [this] { return Run()->GetRunStats().GetCoin(); }},
        {"run level", [this] { return Run()->GetRunStats().GetLevel(); }},
        {"run experience", [this] { return Run()->GetRunStats().GetExp(); }},
        {"run wave", [this] { return Run()->GetRunStats().GetWave(); }},
        {"run population", [this] { return Run()->GetRunStats().GetPopulation(); }},
        {"run life", [this] { return Run()->GetRunStats().GetHp(); }},
        {"run maximum life", [this] { return Run()->GetRunStats().GetMaxHp(); }},
        {"run base income", [this] { return Run()->GetRunStats().GetBaseIncome(); }},
        {"run base interest", [this] { return Run()->GetRunStats().GetBaseInterest(); }},
        {"run interest cap", [this] { return Run()->GetRunStats().GetMaxInterestIncome(); }},
        {"explore income", [this] { return Run()->GetExploreData()->income; }},
        {"explore interest", [this] { return Run()->GetExploreData()->interest; }},
    };
    for (Held& held : lobby) held.left = held.read();
    for (Held& held : inRun) held.left = held.read();
    EXPECT_EQ(stats.GetCoin(), GlobalCfg::MaxCoin);
    EXPECT_EQ(stats.GetLevel(), BattleModeSystem::MaxLevel);
    EXPECT_GT(stats.GetExp(), 161) << "the gain that reached the top level is past the last need";
    EXPECT_EQ(Profile().gem, INT_MAX);

    GameModeFlow::Instance().ReturnToLobby();
    ASSERT_NO_FATAL_FAILURE(AwaitChange());
    AdvanceSeconds(0.5);  // the profile's change saved
    ASSERT_NO_FATAL_FAILURE(Relaunch());

    for (const Held& held : lobby) EXPECT_EQ(held.read(), held.left) << held.field;
    EXPECT_FALSE(LobbySystems::Get<RoleCollectionSystem>()->CanUpgradeRole("SwordMan")) << "no upgrade sold again";
    ASSERT_NO_FATAL_FAILURE(EnterTheRun());  // continued
    for (const Held& held : inRun) EXPECT_EQ(held.read(), held.left) << held.field;
    EXPECT_FALSE(logs_.ContainsAny("is out of its range")) << logs_.Errors();
}

}  // namespace
}  // namespace quillfen::test
