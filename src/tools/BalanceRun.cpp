#include "tools/BalanceRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include "app/BattleScene.h"
#include "app/BoardCellNodes.h"
#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "app/LobbyProgress.h"
#include "app/MetaSystemHub.h"
#include "assets/ObjectPool.h"
#include "battle/board/BattlefieldGraph.h"
#include "battle/board/BoardCatalogEntries.h"
#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardPrefabTypes.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/buffs/RegisterBuffClasses.h"
#include "battle/fx/FxCatalogEntries.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundWaitState.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/ChapterCfg.h"
#include "config/BattleItemCfg.h"
#include "config/EndlessCfg.h"
#include "config/EquipmentCfg.h"
#include "config/FateCfg.h"
#include "config/FateRules.h"
#include "config/MapCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/DateTime.h"
#include "core/WallClock.h"
#include "engine/core/FrameTasks.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/HeadlessBackend.h"
#include "engine/time/ManualClock.h"
#include "explore/RegisterExploreSystems.h"
#include "explore/dialog/DialogResultInfo.h"
#include "explore/dialog/SelectionRules.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "explore/map/ExploreMap.h"
#include "explore/map/ExploreMapGraph.h"
#include "explore/map/ExploreMapNode.h"
#include "explore/map/ExploreMapSystem.h"
#include "explore/trader/TraderSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/save/SaveFileManager.h"
#include "run/equipment/EquipmentSystem.h"
#include "run/fates/FateSystem.h"
#include "run/fates/RegisterFateSystems.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/modes/RunModeSystem.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "services/FacadeAnalytics.h"
#include "core/ILeaderboard.h"
#include "battle/world/BattleData.h"
#include "battle/world/RunStats.h"
#include "battle/world/UnshownBattleScreens.h"
#include "run/modes/EndlessData.h"
#include "run/rewards/BattleItemEntry.h"
#include "battle/pathing/RoleNavigator.h"
#include "battle/role/PropertyId.h"
#include "core/Camp.h"
#include "battle/skills/core/MeleeAttack.h"
#include "battle/world/RoundOverState.h"
#include "config/EquipmentCfg.h"
#include "config/SkillCfg.h"
#include "run/equipment/EquipmentShopSystem.h"
#include "run/rewards/NewbieRewardSystem.h"

namespace quillfen {

namespace {

// The balance run ranks nobody: the leaderboard knows no score and takes no report.
class UnrankedLeaderboard final : public ILeaderboard {
public:
    std::int64_t PlayerScore() const override { return 0; }
    void ReportScore(std::int64_t) override {}
};

constexpr const char* kEndless = "Endless";
// A little longer than the logic step, so every frame makes exactly one step.
constexpr float kFrameSeconds = 0.034f;
// The frames one run may take at most (a run that has not ended by then is counted unfinished).
constexpr int kFrameLimit = 400000;
// The builder keeps its interest step from this wave on (before, every coin builds the board).
constexpr int kBuilderSavesFromWave = 3;
// At this life or below the builder stops saving: the run is at stake, interest comes too late.
constexpr int kBuilderSpendsAtHp = 12;
// An item is worth an interest coin a round: the builder pays one for it from one interest step lower.
constexpr int kItemStepsDown = 1;
// Paid shop refreshes a builder takes at most in one shop round.
constexpr int kBuilderRefreshes = 3;
// What a role of the builder's plan fate is worth in the shop, on top of a role for free room; it is bought
// without free room too (a bench role goes for it).
constexpr int kPlanScore = 60;
// Fates the builder builds toward at once.
constexpr std::size_t kPlans = 2;
// A role that brings a fate to its next step.
constexpr int kStepScore = 25;
// A role of the plan is fielded before a role one star higher of a tier or two below (a star is worth 10).
constexpr int kPlanFieldBonus = 12;
// A refresh for the plan with the board full leaves at least this much above the interest step (a role).
constexpr int kPlanRollSpare = 3;
// The chapter's last round: paid refreshes at most, and the coins kept back from levels for them.
constexpr int kPushRefreshes = 7;
constexpr int kPushRollFund = 14;
// The last round's refreshes at most once the top tier is offered (its coins all go to rolls).
constexpr int kTopTierPushRefreshes = 15;
// The shop's top cost tier, and what an offer of it is worth to the builder (above a copy that merges).
constexpr int kTopTier = 5;
constexpr int kTopTierScore = 150;
// The run level from which the shop offers the top tier, and the refreshes a round the builder looks for it.
constexpr int kTopTierLevel = 8;
constexpr int kTopTierRolls = 2;
// Endless: from this many wins in a row (the streak coins pay from 3) the builder levels toward the top tier's
// level, keeping this many interest steps less.
constexpr int kEndlessClimbStreak = 3;
constexpr int kEndlessClimbSteps = 2;
constexpr int kExpPrice = 5;
// The builder's plan draw weighs a fate by the coins of the cheapest roles that make its first step, to this
// power: a capable player picks the dear fates on purpose, the cheap ones come together by themselves.
constexpr double kPlanDearness = 1.5;
// A role of this cost or more is rare in the shop: the builder locks the shop for one of its plan.
constexpr int kDearCost = 4;
// The roles the idle player starts with and keeps.
constexpr int kIdleRoles = 2;

const char* const kStrategyNames[kBalanceStrategyCount] = {"idle", "greedy", "builder", "newplayer"};

// Melee: the basic attack is a close strike.
bool IsMelee(const RoleCfg& role) {
    const SkillCfg* attack = ConfigTables::Get<SkillCfg>(role.attackSkillId);
    return attack != nullptr && attack->className == MeleeAttack::ClassName;
}

std::string Join(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& name : names) {
        if (!out.empty()) out += ',';
        out += name;
    }
    return out.empty() ? "-" : out;
}

std::set<std::string> Split(const std::string& text) {
    std::set<std::string> out;
    if (text == "-") return out;
    std::stringstream in(text);
    std::string name;
    while (std::getline(in, name, ',')) {
        if (!name.empty()) out.insert(name);
    }
    return out;
}

}  // namespace

std::string_view BalanceStrategyName(BalanceStrategy strategy) {
    return kStrategyNames[static_cast<int>(strategy)];
}

bool ParseBalanceStrategy(std::string_view name, BalanceStrategy& strategy) {
    for (int i = 0; i < kBalanceStrategyCount; ++i) {
        if (name == kStrategyNames[i]) {
            strategy = static_cast<BalanceStrategy>(i);
            return true;
        }
    }
    return false;
}

std::string BalanceFight::ToToken() const {
    std::string token = final ? "F" : "";
    token += won ? "W" : "L" + std::to_string(damage);
    if (timedOut) token += 'T';
    if (stall) token += 'S';
    return token;
}

bool BalanceFight::Parse(const std::string& token, BalanceFight& fight) {
    fight = BalanceFight{};
    std::size_t i = 0;
    if (i < token.size() && token[i] == 'F') {
        fight.final = true;
        ++i;
    }
    if (i >= token.size() || (token[i] != 'W' && token[i] != 'L')) return false;
    fight.won = token[i++] == 'W';
    if (!fight.won) {
        const std::size_t digits = i;
        while (i < token.size() && token[i] >= '0' && token[i] <= '9' && i - digits < 6) {
            fight.damage = fight.damage * 10 + (token[i] - '0');
            ++i;
        }
        if (i == digits) return false;
    }
    if (i < token.size() && token[i] == 'T') {
        fight.timedOut = true;
        ++i;
    }
    if (i < token.size() && token[i] == 'S') {
        fight.stall = true;
        ++i;
    }
    return i == token.size() && (!fight.stall || fight.timedOut);
}

std::string BalanceRunResult::ToLine() const {
    std::ostringstream out;
    out << "run\t" << mode << '\t' << BalanceStrategyName(strategy) << '\t' << seed << '\t' << (finished ? 1 : 0)
        << '\t' << (won ? 1 : 0) << '\t' << fights << '\t' << fightsLost << '\t' << hpLeft << '\t' << level << '\t'
        << wave << '\t' << baseIncome << '\t' << interest << '\t' << rewards << '\t' << streaks << '\t' << Join(roles)
        << '\t' << Join(fates) << '\t' << Join(items) << '\t';
    if (fightList.empty()) out << '-';
    for (std::size_t i = 0; i < fightList.size(); ++i) out << (i > 0 ? "," : "") << fightList[i].ToToken();
    out << '\t' << roleTiers << '\t' << itemTiers << '\t' << helps;
    return out.str();
}

bool BalanceRunResult::Parse(const std::string& line, BalanceRunResult& r) {
    std::vector<std::string> f;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) f.push_back(cell);
    if (f.size() != 22 || f[0] != "run" || !ParseBalanceStrategy(f[2], r.strategy)) return false;
    try {
        r.mode = f[1];
        r.seed = std::stoll(f[3]);
        r.finished = f[4] == "1";
        r.won = f[5] == "1";
        int* ints[] = {&r.fights,     &r.fightsLost, &r.hpLeft,  &r.level,  &r.wave,
                       &r.baseIncome, &r.interest,   &r.rewards, &r.streaks};
        for (std::size_t i = 0; i < 9; ++i) *ints[i] = std::stoi(f[6 + i]);
        r.roleTiers = std::stoi(f[19]);
        r.itemTiers = std::stoi(f[20]);
        r.helps = std::stoi(f[21]);
    } catch (const std::exception&) {
        return false;
    }
    r.fightList.clear();
    if (f[18] != "-") {
        std::stringstream tokens(f[18]);
        std::string token;
        while (std::getline(tokens, token, ',')) {
            BalanceFight fight;
            if (!BalanceFight::Parse(token, fight)) return false;
            r.fightList.push_back(fight);
        }
    }
    r.roles = Split(f[15]);
    r.fates = Split(f[16]);
    r.items = Split(f[17]);
    return true;
}

// ---------------------------------------------------------------- the engine

struct BalanceRunner::EngineHost {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    engine::Node::Ptr poolHost;

    void Frame(float seconds) {
        clock->Advance(seconds);
        engine->RunFrame();
    }
};

BalanceRunner::BalanceRunner(const std::filesystem::path& bundles, const std::filesystem::path& data,
                             const std::filesystem::path& workDir)
    : workDir_(workDir), engine_(std::make_unique<EngineHost>()) {
    std::error_code ec;
    std::filesystem::create_directories(workDir_, ec);
    engine::FrameTasks::Clear();
    engine::DeviceOverrides overrides;
    overrides.dataDirectory = workDir_ / "device";
    engine::Device::SetOverrides(overrides);
    auto clock = std::make_unique<engine::ManualClock>();
    engine_->clock = clock.get();
    engine::EngineOptions options;
    options.clock = std::move(clock);
    options.backend = std::make_unique<engine::HeadlessBackend>();
    options.settingsPath = workDir_ / "settings.json";
    engine_->engine = std::make_unique<engine::Engine>(std::move(options));
    if (!GameLaunch::LoadShippedTables(bundles.string(), data.string(), error_) && error_.empty()) {
        error_ = "the shipped tables did not load";
    }
    if (!ObjectPool::Instance().Root()) {
        engine_->poolHost = engine::Node::Create("GameBase");
        ObjectPool::Instance().Init(*engine_->poolHost);
    }
}

BalanceRunner::~BalanceRunner() {
    MetaSystemHub::Instance().Release();
    if (engine_->poolHost) engine_->poolHost->DestroyImmediate();
    engine_->engine.reset();
    engine::FrameTasks::Clear();
    engine::Device::ClearOverrides();
    std::error_code ec;
    std::filesystem::remove_all(workDir_, ec);
}

// ---------------------------------------------------------------- one run

namespace {

// A run's wall clock: it starts at the run's seed and moves on with every reading, so the run is the same on
// every machine and in every process. Local time is UTC.
class SteppingClock final : public WallClock {
public:
    explicit SteppingClock(std::function<std::int64_t()> next) : next_(std::move(next)) {}
    DateTime UtcNow() const override { return DateTime::FromTicks(next_()); }
    std::int64_t LocalOffsetSeconds(DateTime /*utc*/) const override { return 0; }

private:
    std::function<std::int64_t()> next_;
};

}  // namespace

class BalanceRunner::Run {
public:
    Run(EngineHost& host, const std::filesystem::path& dir, const std::string& mode, BalanceStrategy strategy,
        std::int64_t seed, int maxWave)
        : host_(host), dir_(dir), endless_(mode == kEndless), strategy_(strategy), maxWave_(maxWave),
          choices_(static_cast<std::uint32_t>(seed) * 2654435761u + 97u),
          planChoices_(static_cast<std::uint32_t>(seed) * 40503u + 7u) {
        result_.mode = mode;
        result_.strategy = strategy;
        result_.seed = seed;
        ticks_ = 630000000000000000LL + seed * 86400LL * 10000000LL + (seed % 997) * 7919LL * 10000LL;
        if (endless_) {
            endlessRow_ = ConfigTables::Get<EndlessCfg>("Endless_1");
            if (!endlessRow_ && !ConfigTables::GetAll<EndlessCfg>().empty())
                endlessRow_ = ConfigTables::GetAll<EndlessCfg>().front();
            if (endlessRow_) map_ = ConfigTables::Get<MapCfg>(endlessRow_->mapCfgId);
        } else {
            chapter_ = ConfigTables::Get<ChapterCfg>(mode);
            if (chapter_) map_ = ConfigTables::Get<MapCfg>(chapter_->mapId);
        }
    }

    BalanceRunResult Play(std::int32_t randomSeed) {
        if ((!chapter_ && !endlessRow_) || !map_) {
            engine::Log::Error("balance", "no chapter, endless row or map for " + result_.mode);
            return result_;
        }
        previousRandom_ = engine::SharedRandom::Replace(std::make_unique<engine::XorShift128>(randomSeed));
        NewProfile();
        InstallJoins();
        Build();
        mono_->Start();
        Loop();
        Finish();
        engine::SharedRandom::Replace(std::move(previousRandom_));
        return result_;
    }

private:
    // A new player's profile and no stored run: every run starts from the same place.
    void NewProfile() {
        MetaSystemHub::Instance().Release();
        std::error_code ec;
        std::filesystem::remove_all(dir_ / "saves", ec);
        SaveFileManager::Instance().Init(dir_ / "saves", "balance-run");
        // The scripted player's play is nobody's: its analytics events are dropped on purpose.
        MetaSystemHub::Instance().UseAnalytics(analytics_);
        MetaSystemHub::Instance().Init();
    }

    // The scripted player reads the systems, not the screens: the battle's screens and tips are shown to
    // nobody. A screen that waits for the player tells the run, which plays it on its next frame.
    class ScriptedPlayerScreens final : public UnshownBattleScreens {
    public:
        explicit ScriptedPlayerScreens(Run& run) : run_(run) {}
        void ShowRoundResult(bool win) override { run_.OnRoundResult(win); }
        void ShowFightRewards(const std::vector<BattleItemEntry>& items) override { run_.OnRewards(items); }
        void ShowBattleResult(bool win) override { run_.EndRun(win); }
        void ShowEndlessResult(const EndlessData*) override { run_.EndRun(false); }
        void OpenExploreMap() override { run_.mapShown_ = true; }
        void ShowExploreMap() override { run_.mapShown_ = true; }
        void ShowExploreResult(bool win) override { run_.EndRun(win); }
        void ShowDialog(const DialogInfoCfg&, const std::vector<std::string>&) override { run_.dialogShown_ = true; }
        void ShowTrader(const TraderInfoCfg&, const std::vector<std::string>&, float) override {
            run_.traderShown_ = true;
        }
        void ShowNewerRewards(const std::vector<const NewerRewardCfg*>&) override { run_.newerShown_ = true; }

    private:
        Run& run_;
    };

    void OnRoundResult(bool win) {
        RecordFight(win);
        if (std::getenv("QUILLFEN_BALANCE_TRACE")) {
            BattleWorld* world = Get<BattleWorld>();
            std::fprintf(stderr, "  fight %d %s: players left %zu, enemies left %zu, hp %d, level %d, coins %d\n",
                         result_.fights + 1, win ? "won" : "lost", world ? world->playerRoles.size() : 0,
                         world ? world->monsterRoles.size() : 0, Mode()->GetRunStats().GetHp(),
                         Mode()->GetRunStats().GetLevel(), Mode()->GetRunStats().GetCoin());
        }
        ++result_.fights;
        if (!win) ++result_.fightsLost;
    }

    // The fight as it ended: the final fight of a chapter, a time-out (both sides still stand), a stall (a
    // time-out with a player and an enemy melee role on diagonal cells, one out of the other's reach). Its damage is read on the next
    // frame, once the result has taken the hit points.
    void RecordFight(bool win) {
        BalanceFight fight;
        fight.won = win;
        if (!endless_) {
            if (auto* map = Get<ExploreMapSystem>()) fight.final = map->IsAtMapEnd();
        }
        if (BattleWorld* world = Get<BattleWorld>()) {
            fight.timedOut = !world->playerRoles.empty() && !world->monsterRoles.empty();
            if (fight.timedOut) fight.stall = DiagonalMeleePair(*world, Get<BattlefieldGraph>());
        }
        if (fight.timedOut && std::getenv("QUILLFEN_BALANCE_TRACE")) {
            // Who still stood when the clock ran out, where.
            for (const auto* list : {&Get<BattleWorld>()->playerRoles, &Get<BattleWorld>()->monsterRoles}) {
                for (const auto& role : *list) {
                    const engine::Vector3 at = role->GetPosition();
                    std::fprintf(stderr, "    time-out: %s %s cell %d at (%.2f, %.2f, %.2f) hp %.0f\n",
                                 role->GetCamp() == Camp::Player ? "player" : "enemy", role->GetCfg().id.c_str(),
                                 role->GetNavigator() ? role->GetNavigator()->GetCellIndex() : -1, at.x, at.y, at.z,
                                 role->GetCurrentValue(PropertyId::Health));
                }
            }
        }
        result_.fightList.push_back(fight);
        hpBeforeResult_ = Mode()->GetRunStats().GetHp();
        damagePending_ = !win;
    }

    static bool DiagonalMeleePair(const BattleWorld& world, const BattlefieldGraph* graph) {
        const int width = std::max(1, graph ? graph->Width() : BattlefieldGraph::DefaultSide);
        auto cellOf = [](const RoleEntity& role) {
            return role.GetNavigator() ? role.GetNavigator()->GetCellIndex() : -1;
        };
        for (const auto& player : world.playerRoles) {
            if (!player || player->IsDead() || !IsMelee(player->GetCfg()) || cellOf(*player) < 0) continue;
            for (const auto& enemy : world.monsterRoles) {
                if (!enemy || enemy->IsDead() || !IsMelee(enemy->GetCfg()) || cellOf(*enemy) < 0) continue;
                const int a = cellOf(*player), b = cellOf(*enemy);
                if (std::abs(a % width - b % width) != 1 || std::abs(a / width - b / width) != 1) continue;
                // Out of reach: the pair stands apart by at least the range of one of them (the target search
                // takes only what is nearer than the range). Diagonal roles that reach each other but fight
                // slowly are a long fight, not a stall.
                const engine::Vector3 d = player->GetPosition() - enemy->GetPosition();
                const float apart = d.x * d.x + d.y * d.y + d.z * d.z;
                const float reachP = player->GetPropertyValue(PropertyId::AttackRange);
                const float reachE = enemy->GetPropertyValue(PropertyId::AttackRange);
                if (!(apart < reachP * reachP) || !(apart < reachE * reachE)) return true;
            }
        }
        return false;
    }

    void InstallJoins() {
        // The map's waves and the shop's seed read the clock.
        previousClock_ = WallClock::Replace(&clock_);

    }

    std::int64_t NextTicks() {
        // A little over a second per reading, so the milliseconds move too.
        ticks_ += 13579LL * 10000LL;
        return ticks_;
    }

    void RemoveJoins() {
        MetaSystemHub::Instance().UseAnalytics(nullptr);
        WallClock::Replace(previousClock_);
    }

    // The battle root with every real system, on the run's map's board, as the battle scene builds it.
    void Build() {
        BattleScene::RegisterBattleClasses();

        const int width = map_->boardWidth > 0 ? map_->boardWidth : 8;
        const int height = map_->boardHeight > 1 ? map_->boardHeight : 8;
        root_ = engine::Node::Create("BalanceBattle");
        engine::Node* battle = root_->CreateChild("Battle");
        BattleMono::Settings settings;
        settings.groupNodes = BoardCellNodes::MakeSides(*battle, width, height);
        settings.unitParent = root_->CreateChild("UnitParent")->Handle();
        settings.screens = std::make_shared<ScriptedPlayerScreens>(*this);
        settings.runStart = MakeRunStart();
        settings.analytics = analytics_;
        settings.leaderboard = std::make_shared<UnrankedLeaderboard>();
        // The balance run plays its fights unheard.
        settings.sounds = std::make_shared<SilentBattleSounds>();
        mono_ = battle->AddComponent<BattleMono>(std::move(settings));
    }

    // The run's mode, map and row, and the new profile's decks; the new-player help only for the new player
    // (a new profile's standing, as the game hands it over), the others play as practised players.
    RunStart MakeRunStart() const {
        RunStart start;
        start.mode = endless_ ? GameMode::Endless : GameMode::Explore;
        start.map = map_;
        start.endlessCfgId = endlessRow_ ? endlessRow_->id : std::string();
        start.chapterId = chapter_ ? chapter_->id : std::string();
        start.deckPools = [](int deckId) {
            const DeckSystem* decks = LobbySystems::Get<DeckSystem>();
            return decks ? decks->BuildRolePools(deckId) : DeckRolePools::BuiltIn();
        };
        if (strategy_ == BalanceStrategy::NewPlayer)
            start.progress = RunStart::PlayerProgress{0, LobbyProgress::ChapterProgress()};
        return start;
    }

    template <class T>
    T* Get() const {
        return mono_ ? BattleRuntime::GetSystem<T>() : nullptr;
    }
    RunModeSystem* Mode() const { return dynamic_cast<RunModeSystem*>(Get<BattleModeSystem>()); }

    void Loop() {
        BattleWorld* world = Get<BattleWorld>();
        if (!world || !Mode()) {
            engine::Log::Error("balance", "the battle root has no world or run controller");
            return;
        }
        bool actedThisRound = false;
        for (int frame = 0; frame < kFrameLimit && !over_; ++frame) {
            if (damagePending_) {
                damagePending_ = false;
                result_.fightList.back().damage = std::max(0, hpBeforeResult_ - Mode()->GetRunStats().GetHp());
            }
            if (newerShown_) {
                // The new player claims the help, as the reward screen's button does.
                newerShown_ = false;
                if (auto* help = Get<NewbieRewardSystem>()) {
                    help->GrantNewbieRewards();
                    ++result_.helps;
                }
                world->GetStateMachine().ChangeState(&RoundOverState::Instance());
                continue;
            }
            if (rewardsShown_) {
                // The player collects every reward and the screen completes the round.
                rewardsShown_ = false;
                Mode()->CompleteRound();
                continue;
            }
            if (mapShown_) {
                mapShown_ = false;
                PickNode();
                continue;
            }
            if (dialogShown_) {
                dialogShown_ = false;
                Talk();
                continue;
            }
            if (traderShown_) {
                traderShown_ = false;
                Trade();
                continue;
            }
            const bool waiting = world->GetStateMachine().IsInState<RoundWaitState>();
            if (waiting && !actedThisRound) {
                actedThisRound = true;
                if (endless_ && Mode()->GetRunStats().GetWave() > maxWave_) {
                    EndRun(false);
                    break;
                }
                if (std::getenv("QUILLFEN_BALANCE_TRACE")) {
                    // The round's offers as the shop drew them, with the run's level and coins.
                    std::string offers;
                    if (auto* shop = Get<BattleShopSystem>()) {
                        for (int i = 0; i < BattleShopSystem::OfferCount; ++i) offers += " " + shop->GetOffer(i);
                    }
                    std::fprintf(stderr, "  offers at level %d, coins %d:%s\n", Mode()->GetRunStats().GetLevel(),
                                 Coins(), offers.c_str());
                }
                Shop();
                Note();
                if (std::getenv("QUILLFEN_BALANCE_TRACE")) {
                    auto* board = Get<BoardSystem>();
                    std::string fielded;
                    for (const GridCell* cell : board->PlayerGridCells()) {
                        if (cell->GetRole())
                            fielded += " " + cell->GetRole()->GetCfg().id + "@" + std::to_string(cell->GetIndex());
                    }
                    std::fprintf(stderr, "  shop: room %d, bench %d, world players %zu, monsters %zu, board%s\n", Room(),
                                 board->GetKeepRoleCount(), world->playerRoles.size(), world->monsterRoles.size(),
                                 fielded.c_str());
                }
                world->StartBattle();
            }
            if (!waiting) actedThisRound = false;
            mono_->Step(kFrameSeconds);
            host_.Frame(kFrameSeconds);
        }
    }

    void EndRun(bool win) {
        over_ = true;
        result_.finished = true;
        result_.won = !endless_ && win;
    }

    void Finish() {
        if (RunModeSystem* mode = Mode()) {
            const RunStats& stats = mode->GetRunStats();
            result_.hpLeft = stats.GetHp();
            result_.level = stats.GetLevel();
            // Every fight result raises the counter: the wave reached is the last one fought.
            result_.wave = std::max(1, stats.GetWave() - 1);
        }
        if (std::getenv("QUILLFEN_BALANCE_TRACE") && mono_)
            std::fprintf(stderr, "%s %s seed %lld: %d logic steps\n", result_.mode.c_str(),
                         BalanceStrategyName(strategy_).data(), static_cast<long long>(result_.seed),
                         mono_->logicFrameCount());
        if (mono_) mono_->OnDestroy();
        mono_ = nullptr;
        host_.Frame(kFrameSeconds);
        root_.reset();
        host_.Frame(kFrameSeconds);
        BattleSystemCatalog::Clear();
        RemoveJoins();
        engine::MissingHook::Clear();
    }

    // --- coins

    // Endless pays the round's income as its last coin reward; every other coin entry is a reward.
    void OnRewards(const std::vector<BattleItemEntry>& items) {
        rewardsShown_ = true;
        int income = -1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const BattleItemEntry& item = items[i];
            if (item.type != BattleItemType::Coin) continue;
            const bool last = std::none_of(items.begin() + static_cast<std::ptrdiff_t>(i) + 1, items.end(),
                                           [](const BattleItemEntry& e) { return e.type == BattleItemType::Coin; });
            if (endless_ && last) {
                income = item.count;
            } else {
                result_.rewards += item.count;
            }
        }
        if (income < 0) return;
        RunModeSystem* mode = Mode();
        const int base = std::min(income, mode->GetBaseIncome());
        const int streak =
            std::min(income - base, (mode->GetBattleData()->LastWin ? 1 : 0) + mode->GetStreakIncome());
        result_.baseIncome += base;
        result_.streaks += streak;
        result_.interest += income - base - streak;
    }

    // --- the map

    void PickNode() {
        auto* map = Get<ExploreMapSystem>();
        RunModeSystem* mode = Mode();
        if (!map || !mode) return;
        const ExploreMapGraph& graph = map->GetMap().GetGraph();
        std::vector<int> open;
        for (int i = 0; i < graph.GetNodeCount(); ++i) {
            const auto& node = graph.GetNode(i);
            if (node && map->CanMoveTo(*node)) open.push_back(i);
        }
        if (open.empty()) {
            engine::Log::Error("balance", "the map offers no node");
            over_ = true;
            return;
        }
        const int pick = open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(choices_)];
        // The round income is paid on entering the node: base income first, the rest is interest.
        const int base = mode->GetBaseIncome();
        const int before = mode->GetRunStats().GetCoin();
        map->MoveToNode(pick);
        const int paid = std::max(0, mode->GetRunStats().GetCoin() - before);
        // A fight node's income lands before its shop round; a dialog or trader changes coins only later.
        const int basePart = std::min(paid, base);
        result_.baseIncome += basePart;
        result_.interest += paid - basePart;
    }

    void Talk() {
        auto* dialogs = Get<ExploreDialogSystem>();
        if (!dialogs) return;
        const int options = static_cast<int>(dialogs->GetOptions().size());
        const int before = Mode()->GetRunStats().GetCoin();
        dialogs->Choose(options > 0 ? std::uniform_int_distribution<int>(0, options - 1)(choices_) : 0);
        if (const DialogResultBase* pending = dialogs->GetPendingResult()) {
            const DialogResultInfo* info = pending->GetResultInfo();
            std::vector<int> pick;
            const int wanted = info ? SelectionRules::Required(info->value, info->CandidateCount()) : 0;
            for (int i = 0; i < wanted; ++i) pick.push_back(i);
            dialogs->ApplyChoice(pick);
            if (dialogs->GetPendingResult()) dialogs->ApplyChoice(std::nullopt);
            if (dialogs->GetPendingResult()) {
                engine::Log::Error("balance", "a dialog result took no selection");
                over_ = true;
                return;
            }
        }
        result_.rewards += std::max(0, Mode()->GetRunStats().GetCoin() - before);
    }

    void Trade() {
        auto* trader = Get<TraderSystem>();
        if (!trader) return;
        if (strategy_ != BalanceStrategy::Idle) {
            const int keep = strategy_ == BalanceStrategy::Builder ? Reserve(nullptr) : 0;
            int best = -1;
            int bestPrice = 0;
            const auto& goods = trader->GetGoods();
            if (strategy_ == BalanceStrategy::Builder) {
                // A role of the top tier it does not own is worth the kept coins too (as in the shop).
                const std::map<std::string, int> owned =
                    Get<BoardSystem>() ? Get<BoardSystem>()->CountPlayerRoles() : std::map<std::string, int>{};
                for (std::size_t i = 0; i < goods.size() && best < 0; ++i) {
                    const BattleItemCfg* good = goods[i].empty() ? nullptr : ConfigTables::Get<BattleItemCfg>(goods[i]);
                    const RoleCfg* role =
                        good && good->type == BattleItemType::Role ? ConfigTables::Get<RoleCfg>(good->refId) : nullptr;
                    if (!role || role->cost < kTopTier || owned.count(role->className.str())) continue;
                    if (trader->PriceOf(goods[i]) <= Mode()->GetRunStats().GetCoin()) best = static_cast<int>(i);
                }
            }
            const bool topTier = best >= 0;
            for (std::size_t i = 0; i < goods.size() && !topTier; ++i) {
                if (goods[i].empty()) continue;
                const int price = trader->PriceOf(goods[i]);
                if (price > Mode()->GetRunStats().GetCoin() - keep) continue;
                if (best < 0 || price < bestPrice) {
                    best = static_cast<int>(i);
                    bestPrice = price;
                }
            }
            if (best >= 0) trader->Buy(best);
        }
        trader->FinishTrade();
    }

    // --- the shop round

    int Coins() const { return Mode()->GetRunStats().GetCoin(); }
    int Room() const {
        const RunStats& s = Mode()->GetRunStats();
        return s.GetPopulation() + s.GetTempPopulation();
    }
    static int Fielded(const BoardSystem& board) {
        int n = 0;
        for (const GridCell* cell : board.PlayerGridCells()) n += cell->GetRole() ? 1 : 0;
        return n;
    }

    void Shop() {
        auto* board = Get<BoardSystem>();
        auto* shop = Get<BattleShopSystem>();
        if (!board || !shop) return;
        switch (strategy_) {
            case BalanceStrategy::Idle:
                // Two roles from the first shop (a new player's start), and never another.
                if (result_.fights == 0) BuyCheapest(*shop, kIdleRoles);
                break;
            case BalanceStrategy::Greedy:
            case BalanceStrategy::NewPlayer:
                BuyCheapest(*shop);
                while (Coins() >= kExpPrice && Mode()->GetRunStats().GetLevel() < 10) {
                    const int before = Coins();
                    Mode()->BuyExp();
                    if (Coins() == before) break;
                }
                break;
            case BalanceStrategy::Builder:
                BuildUp(*board, *shop);
                break;
        }
        if (strategy_ != BalanceStrategy::Idle) Equip(*board);
        Place(*board, strategy_ == BalanceStrategy::Builder);
        if (strategy_ == BalanceStrategy::Builder) Arrange(*board);
    }

    void BuyCheapest(BattleShopSystem& shop, int most = BattleShopSystem::OfferCount) {
        for (int guard = 0; guard < most; ++guard) {
            int best = -1;
            int bestCost = 0;
            for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
                const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
                if (!row || shop.GetOffer(i).empty() || row->cost > Coins()) continue;
                if (best < 0 || row->cost < bestCost) {
                    best = i;
                    bestCost = row->cost;
                }
            }
            if (best < 0) return;
            const int before = Coins();
            shop.BuyOffer(best, {});
            if (Coins() == before) return;  // no room left
        }
    }

    // The interest the run's coins would pay, as the mode counts it.
    int InterestAt(int coins) const {
        RunModeSystem* mode = Mode();
        const RunStats& s = mode->GetRunStats();
        const int cap = s.GetMaxInterestIncome() + s.GetTempMaxInterestIncome();
        const float product = mode->GetInterestRate() * static_cast<float>(coins);
        return std::min(static_cast<int>(std::floor(product)), cap);
    }

    // The coins the builder keeps: the fewest that still pay the interest step its coins reach (before its
    // saving wave: none). With room on the board it steps one interest coin down, to fill the room.
    // Nothing is kept for a chapter's final fight (no round after it pays interest) or with the run at stake.
    int Reserve(const BoardSystem* board, int stepsDown = 0) const {
        if (Mode()->GetRunStats().GetWave() < kBuilderSavesFromWave) return 0;
        if (Mode()->GetRunStats().GetHp() <= kBuilderSpendsAtHp) return 0;
        if (!endless_) {
            if (auto* map = Get<ExploreMapSystem>(); map && map->IsAtMapEnd()) return 0;
        }
        const int coins = Coins();
        int step = InterestAt(coins);
        if (board && Fielded(*board) < Room()) step = std::max(0, step - 1);
        step = std::max(0, step - stepsDown);
        if (step <= 0) return 0;
        int keep = coins;
        while (keep > 0 && InterestAt(keep - 1) >= step) --keep;
        return keep;
    }

    // How much the builder wants an offer: a copy of a role it owns (a merge on the way), a role for free
    // room (by tier, more for a fate it fields); 0: not at all.
    int OfferScore(const RoleCfg& row, const std::map<std::string, int>& owned, const std::set<std::string>& fates,
                   const std::map<std::string, int>& members, bool room) const {
        int score = 0;
        const auto copies = owned.find(row.className.str());
        const bool known = copies != owned.end();
        if (known && copies->second % 3 != 0) score += 100 + 10 * copies->second;
        if (room) {
            score += 10 + 3 * row.cost;
            if (row.fateIds) {
                for (const ConfigString& fate : *row.fateIds) score += fates.count(fate.str()) ? 20 : 0;
            }
        }
        // A role of the top cost tier (offered from run level 8 on) is taken when it shows, and fielded.
        if (!known && row.cost >= kTopTier) score += kTopTierScore;
        if (!known && row.fateIds) {
            for (const ConfigString& fate : *row.fateIds) {
                if (Planned(fate.str())) score += kPlanScore + 3 * row.cost;
                const FateCfg* cfg = ConfigTables::Get<FateCfg>(fate.str());
                const auto have = members.find(fate.str());
                const int n = have == members.end() ? 0 : have->second;
                if (room && cfg && FateRules::ReachedStep(*cfg, n + 1) > FateRules::ReachedStep(*cfg, n))
                    score += kStepScore;
            }
        }
        return score;
    }

    // Different role kinds the player owns (board and bench) per fate: what the fates' steps count.
    static std::map<std::string, int> FateMembers(const BoardSystem& board) {
        std::set<std::string> kinds;
        std::map<std::string, int> members;
        for (const auto* cells : {&board.PlayerGridCells(), &board.KeepGridCells()}) {
            for (const GridCell* cell : *cells) {
                const auto& role = cell->GetRole();
                if (!role || !kinds.insert(role->GetCfg().className.str()).second || !role->GetCfg().fateIds) continue;
                for (const ConfigString& fate : *role->GetCfg().fateIds) ++members[fate.str()];
            }
        }
        return members;
    }

    // The builder builds toward two fates at a time: plans drawn with its own generator from the fates not
    // yet reached in this run (a capable player's favourite builds vary; every fate gets its share of runs),
    // and a new one once a plan's first step is owned. The shop decides which roles take it there.
    void Plan(const std::map<std::string, int>& members) {
        auto reached = [&](const std::string& id) {
            const FateCfg* cfg = ConfigTables::Get<FateCfg>(id);
            const auto have = members.find(id);
            return !cfg || (have != members.end() && FateRules::ReachedStep(*cfg, have->second) >= 0);
        };
        for (auto it = plans_.begin(); it != plans_.end();) {
            if (reached(*it)) {
                plansDone_.insert(*it);
                it = plans_.erase(it);
            } else {
                ++it;
            }
        }
        while (plans_.size() < kPlans) {
            std::vector<std::string> open;
            for (const FateCfg* cfg : ConfigTables::GetAll<FateCfg>()) {
                if (!cfg || plansDone_.count(cfg->id) || result_.fates.count(cfg->id) || reached(cfg->id) ||
                    std::find(plans_.begin(), plans_.end(), cfg->id) != plans_.end() || PlanWeight(cfg->id) <= 0)
                    continue;
                open.push_back(cfg->id);
            }
            if (open.empty()) return;
            std::vector<double> weights;
            for (const std::string& id : open) weights.push_back(PlanWeight(id));
            plans_.push_back(open[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(planChoices_)]);
        }
    }

    // A fate's weight in the plan draw: the costs of the cheapest different roles that make its first step
    // (star-1 rows, one per role), to the power kPlanDearness; 0 when too few roles carry it.
    double PlanWeight(const std::string& fate) const {
        if (const auto known = planWeights_.find(fate); known != planWeights_.end()) return known->second;
        double weight = 0;
        const FateCfg* cfg = ConfigTables::Get<FateCfg>(fate);
        int needed = 0;
        for (int n = 1; cfg && n <= 12 && needed == 0; ++n) {
            if (FateRules::ReachedStep(*cfg, n) >= 0) needed = n;
        }
        std::map<std::string, int> cheapest;  // role -> cost
        for (const RoleCfg* row : ConfigTables::GetAll<RoleCfg>()) {
            if (!row || row->level != 1 || !row->fateIds || row->cost < 1) continue;
            for (const ConfigString& id : *row->fateIds) {
                if (id.str() == fate) cheapest.emplace(row->className.str(), row->cost);
            }
        }
        std::vector<int> costs;
        for (const auto& [role, cost] : cheapest) costs.push_back(cost);
        std::sort(costs.begin(), costs.end());
        if (needed > 0 && static_cast<int>(costs.size()) >= needed) {
            int sum = 0;
            for (int i = 0; i < needed; ++i) sum += costs[static_cast<std::size_t>(i)];
            weight = std::pow(static_cast<double>(sum), kPlanDearness);
        }
        planWeights_.emplace(fate, weight);
        return weight;
    }

    bool Planned(const std::string& fate) const {
        return std::find(plans_.begin(), plans_.end(), fate) != plans_.end();
    }

    // The builder's shop round: a level while what it owns fills the board, copies of owned roles (they
    // merge), then roles of its plans, of the top tier and of the fates on the board, a paid refresh when no
    // offer serves and the coins above the interest step allow it, an item from the equipment shop with what is
    // left, experience once the board is full; the chapter's last round as the players' notes say.
    void BuildUp(BoardSystem& board, BattleShopSystem& shop) {
        int refreshes = 0;
        // Before a chapter's final fight nothing is kept: the builder levels up and rolls for the best board.
        bool push = false;
        if (!endless_) {
            if (auto* map = Get<ExploreMapSystem>(); map && map->IsAtMapEnd()) push = true;
        }
        bool itemTried = false;
        for (int guard = 0; guard < 8 * BattleShopSystem::OfferCount; ++guard) {
            const int reserve = Reserve(&board);
            const std::map<std::string, int> owned = board.CountPlayerRoles();
            std::set<std::string> fates;
            for (const GridCell* cell : board.PlayerGridCells()) {
                if (const auto& role = cell->GetRole(); role && role->GetCfg().fateIds)
                    fates.insert(role->GetCfg().fateIds->begin(), role->GetCfg().fateIds->end());
            }
            const std::map<std::string, int> members = FateMembers(board);
            Plan(members);
            const int owners = board.GetKeepRoleCount() + Fielded(board);
            if (push && !itemTried && owners >= Room()) {
                // The last round's coins buy the equipment shop's best piece before the levels.
                itemTried = true;
                BuyItem(board);
            }
            // Room to field what it owns comes first: a level is bought while every owned role fills it. In the
            // last round some coins stay back from it for rolls at the new level (the higher tiers open with it).
            // From the level the top tier is offered at, the last round's coins all go to rolls.
            const bool topLevel = Mode()->GetRunStats().GetLevel() >= kTopTierLevel;
            const int rollFund = push ? (topLevel ? Coins() : kPushRollFund) : 0;
            // A top-tier offer it can pay comes before the level (the level was bought for it).
            bool topOffer = false;
            for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
                const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
                topOffer = topOffer || (row && !shop.GetOffer(i).empty() && row->cost >= kTopTier &&
                                        row->cost <= Coins() && !owned.count(row->className.str()));
            }
            if (!topOffer && owners >= Room() && Coins() - reserve - rollFund >= kExpPrice &&
                Mode()->GetRunStats().GetLevel() < 10) {
                const int before = Coins();
                Mode()->BuyExp();
                if (Coins() != before) continue;
            }
            const bool room = owners < Room() + 2;
            int best = -1;
            int bestScore = 0;
            bool wanted = false;  // an offer it would buy with more coins
            for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
                const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
                if (!row || shop.GetOffer(i).empty()) continue;
                const int score = OfferScore(*row, owned, fates, members, room);
                if (score >= 100) wanted = true;
                // A top-tier role is paid from the kept coins too: the levels were bought for it.
                const bool top = row->cost >= kTopTier && !owned.count(row->className.str());
                if (row->cost > Coins() - (top ? 0 : reserve)) continue;
                if (score > bestScore) {
                    best = i;
                    bestScore = score;
                }
            }
            if (best < 0) {
                // Nothing worth buying: a refresh while the coins above the step pay it and a role after it.
                // With the board full, one refresh a round still looks for the open plan's roles.
                const bool full = !room && Fielded(board) >= Room();
                const bool planRoll = full && !plans_.empty() && refreshes == 0 &&
                                      Coins() - reserve >= BattleShopSystem::RefreshPrice + kPlanRollSpare;
                // The last round rolls with a full board too: for a copy that merges or a role of the top tier.
                const bool pushRoll = push && Coins() >= BattleShopSystem::RefreshPrice + kTopTier;
                // From the run level the top tier is offered at, two refreshes a round look for it.
                const bool topRoll = full && Mode()->GetRunStats().GetLevel() >= kTopTierLevel &&
                                     refreshes < kTopTierRolls &&
                                     Coins() - reserve >= BattleShopSystem::RefreshPrice + kTopTier;
                const int mostRefreshes =
                    push ? (topLevel ? kTopTierPushRefreshes : kPushRefreshes) : kBuilderRefreshes;
                if (wanted || refreshes >= mostRefreshes || Coins() - reserve < BattleShopSystem::RefreshPrice + 1 ||
                    (full && !planRoll && !pushRoll && !topRoll))
                    break;
                const int before = Coins();
                shop.BuyRefresh();
                if (Coins() == before) break;
                ++refreshes;
                continue;
            }
            // A third copy merges at once; any other copy waits on the bench.
            const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(best));
            const auto copies = owned.find(row->className.str());
            const bool merges = copies != owned.end() && copies->second % 3 == 2;
            auto buy = [&] {
                if (merges) {
                    shop.BuyOfferToUpgrade(best);
                } else {
                    shop.BuyOffer(best, {});
                }
            };
            const int before = Coins();
            buy();
            if (Coins() == before) {
                const bool topTier = row->cost >= kTopTier && copies == owned.end();
                if (!SellSingle(board, shop) && !(topTier && SellSingle(board, shop, true))) break;
                buy();
                if (Coins() == before) break;
            }
        }
        CallUpThird(board, shop);
        BuyItem(board);
        if (Fielded(board) >= Room() || board.GetKeepRoleCount() > 0) {
            // In Endless, once the board holds (a win streak that pays), levels toward the top tier's level
            // come before two steps of interest.
            const BattleData* data = Mode()->GetBattleData();
            const bool climb = endless_ && data && data->LastWin && data->WinCount >= kEndlessClimbStreak &&
                               Mode()->GetRunStats().GetLevel() < kTopTierLevel;
            const int stepsDown = climb ? kEndlessClimbSteps : 0;
            while (Coins() - Reserve(&board, stepsDown) >= kExpPrice && Mode()->GetRunStats().GetLevel() < 10) {
                const int before = Coins();
                Mode()->BuyExp();
                if (Coins() == before) break;
            }
        }
        LockForWanted(board, shop);
    }

    // The shop's lock (its lock button) keeps a rare offer the builder could not pay for the next round: a role
    // of the top tier, or a dear role (cost 4 and up) of its plan. Cheaper offers come again; a lock costs the
    // next round's free draw.
    void LockForWanted(const BoardSystem& board, BattleShopSystem& shop) {
        if (Mode()->GetRunStats().GetWave() < kBuilderSavesFromWave) return;
        const std::map<std::string, int> owned = board.CountPlayerRoles();
        for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
            const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
            if (!row || shop.GetOffer(i).empty() || owned.count(row->className.str())) continue;
            bool wanted = row->cost >= kTopTier;
            if (row->fateIds && row->cost >= kDearCost) {
                for (const ConfigString& fate : *row->fateIds) wanted = wanted || Planned(fate.str());
            }
            if (wanted) {
                if (!shop.IsLocked()) shop.SetLocked(true);
                return;
            }
        }
    }

    // Once a wave the shop calls up another copy of a role the player owns, for the role's cost and a surcharge
    // that grows with every call-up (the role panel's call-up button): the builder calls up the copy that
    // completes a merge (it owns two), of its dearest such role, with the coins above its interest step.
    void CallUpThird(BoardSystem& board, BattleShopSystem& shop) {
        if (shop.GetCallupWave() >= Mode()->GetRunStats().GetWave()) return;
        const std::map<std::string, int> owned = board.CountPlayerRoles();
        const RoleEntity* best = nullptr;
        for (const auto* cells : {&board.PlayerGridCells(), &board.KeepGridCells()}) {
            for (const GridCell* cell : *cells) {
                const RoleEntity* role = cell->GetRole().get();
                if (!role || role->GetCfg().level > 2) continue;
                const auto n = owned.find(role->GetCfg().className.str());
                if (n == owned.end() || n->second % 3 != 2) continue;
                if (!best || role->GetCfg().cost > best->GetCfg().cost) best = role;
            }
        }
        if (!best) return;
        const std::optional<BattleShopSystem::CallupQuote> quote = shop.QuoteCallup(best->GetCfg());
        if (!quote || quote->price > Coins() - Reserve(&board)) return;
        shop.CallUp(quote->roleId, quote->price);
    }

    // One piece from the equipment shop, the dearest the coins above the interest step pay, while a fielded
    // role has a free slot.
    void BuyItem(const BoardSystem& board) {
        auto* shop = Get<EquipmentShopSystem>();
        auto* equipment = Get<EquipmentSystem>();
        if (!shop || !equipment) return;
        // An offer equal to an item it owns merges into the next level (no slot needed): bought first.
        const std::set<std::string> ownedItems = OwnedItems(board, *equipment);
        for (int i = 0; i < EquipmentShopSystem::OfferCount; ++i) {
            const EquipmentCfg* row = ConfigTables::Get<EquipmentCfg>(shop->GetOffer(i));
            if (!row || !ownedItems.count(row->id) || row->upgradeId.empty()) continue;
            if (row->shopPrice > Coins() - Reserve(&board, kItemStepsDown)) continue;
            shop->Buy(i);
            return;
        }
        int freeSlots = 0;
        for (const GridCell* cell : board.PlayerGridCells()) {
            if (const auto role = cell->GetRole()) {
                for (int slot = 0; slot < equipment->GetSlotCount(); ++slot)
                    freeSlots += role->GetEquipment().GetEquipmentAt(slot) ? 0 : 1;
            }
        }
        if (freeSlots <= static_cast<int>(equipment->GetBag().size())) return;
        int best = -1;
        int bestPrice = 0;
        for (int i = 0; i < EquipmentShopSystem::OfferCount; ++i) {
            const EquipmentCfg* row = ConfigTables::Get<EquipmentCfg>(shop->GetOffer(i));
            if (!row || shop->GetOffer(i).empty() || row->shopPrice > Coins() - Reserve(&board, kItemStepsDown)) continue;
            if (row->shopPrice > bestPrice) {
                best = i;
                bestPrice = row->shopPrice;
            }
        }
        if (best >= 0) shop->Buy(best);
    }

    // The items the player owns: in the bag and worn by its roles (board and bench).
    static std::set<std::string> OwnedItems(const BoardSystem& board, const EquipmentSystem& equipment) {
        std::set<std::string> ids;
        for (const auto& item : equipment.GetBag()) ids.insert(item->GetCfg().id);
        for (const auto* cells : {&board.PlayerGridCells(), &board.KeepGridCells()}) {
            for (const GridCell* cell : *cells) {
                const auto& role = cell->GetRole();
                if (!role) continue;
                for (int slot = 0; slot < equipment.GetSlotCount(); ++slot) {
                    if (const auto item = role->GetEquipment().GetEquipmentAt(slot)) ids.insert(item->GetCfg().id);
                }
            }
        }
        return ids;
    }

    // Sells a bench role that has no copy anywhere else (room for a copy that merges).
    // For a role of the top tier any star-1 bench role goes, the weakest first.
    bool SellSingle(BoardSystem& board, BattleShopSystem& shop, bool forTopTier = false) {
        const std::map<std::string, int> owned = board.CountPlayerRoles();
        std::shared_ptr<RoleEntity> weakest;
        for (GridCell* cell : board.KeepGridCells()) {
            const auto role = cell->GetRole();
            if (!role || role->GetCfg().level != 1) continue;
            if (forTopTier) {
                if (!weakest || Strength(role.get()) < Strength(weakest.get())) weakest = role;
                continue;
            }
            if (OfPlan(role.get())) continue;
            const auto n = owned.find(role->GetCfg().className.str());
            if (n != owned.end() && n->second <= 1) return shop.SellFromCell(role);
        }
        return weakest && shop.SellFromCell(weakest);
    }

    // Every bag item onto a fielded role with a free slot (the builder: its strongest roles first).
    void Equip(BoardSystem& board) {
        auto* equipment = Get<EquipmentSystem>();
        if (!equipment) return;
        std::vector<const GridCell*> cells(board.PlayerGridCells().begin(), board.PlayerGridCells().end());
        if (strategy_ == BalanceStrategy::Builder) {
            std::stable_sort(cells.begin(), cells.end(), [](const GridCell* a, const GridCell* b) {
                return Strength(a->GetRole().get()) > Strength(b->GetRole().get());
            });
        }
        const std::vector<EquipmentSystem::ItemPtr> bag = equipment->GetBag();
        for (const auto& item : bag) {
            // The builder first puts an item on a fielded role that wears its equal: the two merge.
            if (strategy_ == BalanceStrategy::Builder && MergeOnWearer(board, *equipment, item)) continue;
            for (const GridCell* cell : cells) {
                const auto role = cell->GetRole();
                if (!role) continue;
                bool done = false;
                for (int slot = 0; slot < equipment->GetSlotCount() && !done; ++slot) {
                    if (!role->GetEquipment().GetEquipmentAt(slot)) done = equipment->EquipFromBag(role, item, slot);
                }
                if (done) break;
            }
        }
    }

    // A bag item onto the fielded role that wears its equal (they merge); false when none does.
    static bool MergeOnWearer(const BoardSystem& board, EquipmentSystem& equipment,
                              const EquipmentSystem::ItemPtr& item) {
        if (!EquipmentSystem::CanUpgrade(*item)) return false;
        for (const GridCell* cell : board.PlayerGridCells()) {
            const auto role = cell->GetRole();
            if (!role) continue;
            for (int slot = 0; slot < equipment.GetSlotCount(); ++slot) {
                const auto worn = role->GetEquipment().GetEquipmentAt(slot);
                if (worn && EquipmentSystem::AreEqual(*worn, *item)) return equipment.EquipFromBag(role, item, -1);
            }
        }
        return false;
    }

    // A star level is worth 10, a cost tier 3: a star-1 role of the top tier stands with a star-2 role of the
    // first two tiers (their life and attack are about equal), above a star-2 role of the first.
    static int Strength(const RoleEntity* role) {
        return role ? role->GetCfg().level * 10 + 3 * role->GetCfg().cost : -1;
    }

    // Whether a role carries the builder's plan fate or one it has built (its step stands while it is fielded).
    bool OfPlan(const RoleEntity* role) const {
        if (!role || !role->GetCfg().fateIds || strategy_ != BalanceStrategy::Builder) return false;
        for (const ConfigString& fate : *role->GetCfg().fateIds) {
            if (Planned(fate.str()) || plansDone_.count(fate.str())) return true;
        }
        return false;
    }
    // What fielding a role is worth: its strength, a little more for a role of the plan or of the top tier
    // (bought to stand on the board).
    int FieldValue(const RoleEntity* role) const {
        const bool top = strategy_ == BalanceStrategy::Builder && role && role->GetCfg().cost >= kTopTier;
        return Strength(role) + (OfPlan(role) || top ? kPlanFieldBonus : 0);
    }

    // Bench roles onto free board cells up to the run's room; the builder fields its strongest roles.
    void Place(BoardSystem& board, bool strongest) {
        for (GridCell* keep : board.KeepGridCells()) {
            if (!keep->GetRole()) continue;
            if (Fielded(board) < Room()) {
                for (GridCell* cell : board.PlayerGridCells()) {
                    if (cell->GetRole()) continue;
                    cell->MoveFrom(*keep);
                    break;
                }
            } else if (strongest) {
                GridCell* weakest = nullptr;
                for (GridCell* cell : board.PlayerGridCells()) {
                    if (cell->GetRole() &&
                        (!weakest || FieldValue(cell->GetRole().get()) < FieldValue(weakest->GetRole().get())))
                        weakest = cell;
                }
                if (weakest && FieldValue(weakest->GetRole().get()) < FieldValue(keep->GetRole().get()))
                    weakest->MoveFrom(*keep);
            }
        }
    }

    // Melee roles on the front row (the row next to the enemy's side), the strongest first; ranged roles on
    // the back rows. Roles move by the board's own swaps.
    void Arrange(BoardSystem& board) {
        const std::vector<GridCell*>& cells = board.PlayerGridCells();
        const int width = map_->boardWidth > 0 ? map_->boardWidth : 8;
        const int rows = static_cast<int>(cells.size()) / std::max(1, width);
        if (rows < 1) return;
        std::vector<std::shared_ptr<RoleEntity>> melee, ranged;
        for (const GridCell* cell : cells) {
            if (const auto role = cell->GetRole()) (IsMelee(role->GetCfg()) ? melee : ranged).push_back(role);
        }
        auto stronger = [](const std::shared_ptr<RoleEntity>& a, const std::shared_ptr<RoleEntity>& b) {
            return Strength(a.get()) > Strength(b.get());
        };
        std::stable_sort(melee.begin(), melee.end(), stronger);
        std::stable_sort(ranged.begin(), ranged.end(), stronger);
        // Cells row by row (melee: from the front row back; ranged: from the back row forward), each row from
        // the side away from the enemy's first cells (a lone role there meets the enemies one by one).
        auto cellsFrom = [&](bool front) {
            std::vector<int> order;
            for (int r = 0; r < rows; ++r) {
                const int row = front ? rows - 1 - r : r;
                for (int column = 0; column < width; ++column) order.push_back(row * width + column);
            }
            return order;
        };
        std::vector<std::pair<int, std::shared_ptr<RoleEntity>>> wanted;
        std::set<int> taken;
        const std::vector<int> front = cellsFrom(true), back = cellsFrom(false);
        for (std::size_t i = 0; i < melee.size() && i < front.size(); ++i) {
            wanted.emplace_back(front[i], melee[i]);
            taken.insert(front[i]);
        }
        std::size_t next = 0;
        for (const auto& role : ranged) {
            while (next < back.size() && taken.count(back[next])) ++next;
            if (next >= back.size()) break;
            wanted.emplace_back(back[next], role);
            taken.insert(back[next++]);
        }
        for (const auto& [target, role] : wanted) {
            if (target < 0 || target >= static_cast<int>(cells.size())) continue;
            GridCell* now = nullptr;
            for (GridCell* cell : cells) {
                if (cell->GetRole() == role) now = cell;
            }
            if (now && now != cells[static_cast<std::size_t>(target)]) cells[static_cast<std::size_t>(target)]->MoveFrom(*now);
        }
    }

    void NoteItem(const EquipmentItem& item) {
        result_.items.insert(item.GetCfg().id);
        const int level = item.GetCfg().level;
        if (level >= 1 && level <= 8) result_.itemTiers |= 1 << (level - 1);
    }

    // What the player fields in this fight.
    void Note() {
        if (auto* board = Get<BoardSystem>()) {
            int n = 0;
            for (const GridCell* cell : board->PlayerGridCells()) {
                if (!cell->GetRole() || n >= Room()) continue;
                ++n;
                result_.roles.insert(cell->GetRole()->GetCfg().className.str());
                const int tier = cell->GetRole()->GetCfg().cost;
                if (tier >= 1 && tier <= 8) result_.roleTiers |= 1 << (tier - 1);
                for (int slot = 0; slot < 6; ++slot) {
                    if (const auto item = cell->GetRole()->GetEquipment().GetEquipmentAt(slot)) NoteItem(*item);
                }
            }
        }
        if (auto* equipment = Get<EquipmentSystem>()) {
            for (const auto& item : equipment->GetBag()) NoteItem(*item);
        }
        if (auto* fates = Get<FateSystem>()) {
            for (const auto& entry : fates->GetPlayerFates()) {
                if (entry && entry->level >= 0) result_.fates.insert(entry->fateId);
            }
        }
    }

    EngineHost& host_;
    std::filesystem::path dir_;
    bool endless_;
    BalanceStrategy strategy_;
    int maxWave_;
    std::mt19937 choices_;  // the player's own choices, never the game's shared random
    std::mt19937 planChoices_;  // the builder's fate plans, apart from its other choices
    std::vector<std::string> plans_;   // the fates the builder builds toward (at most kPlans)
    std::set<std::string> plansDone_;  // plans it has reached
    mutable std::map<std::string, double> planWeights_;  // the plan draw's weight per fate (PlanWeight)
    std::int64_t ticks_ = 0;
    std::shared_ptr<IAnalytics> analytics_ = std::make_shared<DroppedAnalytics>();
    SteppingClock clock_{[this] { return NextTicks(); }};
    const WallClock* previousClock_ = nullptr;
    const ChapterCfg* chapter_ = nullptr;
    const EndlessCfg* endlessRow_ = nullptr;
    const MapCfg* map_ = nullptr;
    engine::Node::Ptr root_;
    BattleMono* mono_ = nullptr;
    std::unique_ptr<engine::RandomSource> previousRandom_;
    BalanceRunResult result_;
    bool over_ = false;
    bool rewardsShown_ = false;
    bool mapShown_ = false;
    bool dialogShown_ = false;
    bool traderShown_ = false;
    bool newerShown_ = false;
    bool damagePending_ = false;
    int hpBeforeResult_ = 0;
};

BalanceRunResult BalanceRunner::Play(const std::string& mode, BalanceStrategy strategy, std::int64_t seed,
                                     int maxWave) {
    Run run(*engine_, workDir_, mode, strategy, seed, maxWave);
    return run.Play(static_cast<std::int32_t>(seed * 7919 + 13));
}

// ---------------------------------------------------------------- the table

std::pair<double, double> WilsonInterval(long part, long whole) {
    if (whole <= 0) return {0.0, 0.0};
    const double z = 1.959963984540054;
    const double n = static_cast<double>(whole);
    const double p = static_cast<double>(part) / n;
    const double z2n = z * z / n;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2n / (4.0 * n)) / (1.0 + z2n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

namespace {

// The by-place row of the chapters' final fights (after every numbered place).
constexpr int kFinalPlace = 1 << 20;

struct Tally {
    int runs = 0;
    int finished = 0;
    int won = 0;
    int finals = 0;     // runs that reached their final fight
    int finalsWon = 0;
    long fights = 0;
    long lost = 0;
    long damage = 0;    // over lost fights
    long timeouts = 0;
    long stalls = 0;
    int lostAny = 0;
    long hp = 0;
    long level = 0;
    long wave = 0;
    int maxWave = 0;
    std::vector<int> waves;
    long helps = 0;
    long base = 0, interest = 0, rewards = 0, streaks = 0;
    std::map<int, std::pair<long, long>> byPlace;  // place -> (won, fought)
    int roleTier[8] = {};
    int itemTier[8] = {};
    int anyItem = 0;
};

struct Pick {
    int picked = 0;
    int won = 0;  // Explore: chapters won; Endless: waves reached, summed
};

std::string Percent(long part, long whole) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%5.1f%%", whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return buf;
}
// A rate with its 95 % interval: " 45.0% [41.9-48.1]".
std::string Rate(long part, long whole) {
    if (whole <= 0) return "     -             ";
    const auto [lo, hi] = WilsonInterval(part, whole);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s [%.1f-%.1f]", Percent(part, whole).c_str(), 100.0 * lo, 100.0 * hi);
    return buf;
}
std::string Mean(long sum, long n, int decimals = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, n > 0 ? static_cast<double>(sum) / static_cast<double>(n) : 0.0);
    return buf;
}
std::string Median(std::vector<int> values) {
    if (values.empty()) return "-";
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    char buf[32];
    const double m = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    std::snprintf(buf, sizeof buf, "%.1f", m);
    return buf;
}

}  // namespace

std::string BalanceTable(const std::vector<BalanceRunResult>& results) {
    // Keyed by strategy, then mode (the chapters in id order, Endless last).
    auto modeKey = [](const std::string& mode) { return mode == kEndless ? "~" + mode : mode; };
    auto shownMode = [](const std::string& key) { return key[0] == '~' ? key.substr(1) : key; };
    std::map<std::pair<int, std::string>, Tally> tallies;
    // kind (role, fate, item) -> name -> mode -> strategy -> pick
    std::map<std::string, std::map<std::string, std::map<std::string, std::map<int, Pick>>>> picks;
    std::map<std::string, std::map<int, int>> runsOf;  // mode -> strategy -> runs
    for (const BalanceRunResult& r : results) {
        const int s = static_cast<int>(r.strategy);
        const std::string mode = modeKey(r.mode);
        const bool endless = r.mode == kEndless;
        Tally& t = tallies[{s, mode}];
        ++t.runs;
        t.finished += r.finished ? 1 : 0;
        t.won += r.won ? 1 : 0;
        t.fights += r.fights;
        t.lost += r.fightsLost;
        t.lostAny += r.fightsLost > 0 ? 1 : 0;
        t.hp += r.hpLeft;
        t.level += r.level;
        t.wave += r.wave;
        t.waves.push_back(r.wave);
        t.maxWave = std::max(t.maxWave, r.wave);
        t.base += r.baseIncome;
        t.interest += r.interest;
        t.rewards += r.rewards;
        t.streaks += r.streaks;
        t.helps += r.helps;
        bool reachedFinal = false, wonFinal = false;
        for (std::size_t i = 0; i < r.fightList.size(); ++i) {
            const BalanceFight& f = r.fightList[i];
            // The final fight has its own row, whatever its place.
            auto& place = t.byPlace[f.final ? kFinalPlace : static_cast<int>(i) + 1];
            place.first += f.won ? 1 : 0;
            ++place.second;
            if (!f.won) t.damage += f.damage;
            t.timeouts += f.timedOut ? 1 : 0;
            t.stalls += f.stall ? 1 : 0;
            if (f.final) {
                reachedFinal = true;
                wonFinal = wonFinal || f.won;
            }
        }
        t.finals += reachedFinal ? 1 : 0;
        t.finalsWon += wonFinal ? 1 : 0;
        for (int b = 0; b < 8; ++b) {
            t.roleTier[b] += (r.roleTiers >> b) & 1;
            t.itemTier[b] += (r.itemTiers >> b) & 1;
        }
        t.anyItem += r.items.empty() ? 0 : 1;
        const int score = endless ? r.wave : (r.won ? 1 : 0);
        ++runsOf[mode][s];
        const std::pair<const char*, const std::set<std::string>*> kinds[] = {
            {"role", &r.roles}, {"fate", &r.fates}, {"item", &r.items}};
        for (const auto& [kind, names] : kinds) {
            for (const std::string& name : *names) {
                Pick& p = picks[kind][name][mode][s];
                ++p.picked;
                p.won += score;
            }
        }
    }

    std::ostringstream out;
    out << "Runs by strategy and mode (rates with their 95 % interval; coins are per fight; final: the chapter's\n"
           "last fight won, of all runs; dmg/L: hit points per lost fight; Endless: the wave reached, mean and median)\n";
    out << std::left << std::setw(10) << "strategy" << std::setw(10) << "mode" << std::right << std::setw(6) << "runs"
        << std::setw(20) << "win" << std::setw(20) << "final" << std::setw(7) << "lost/r" << std::setw(6) << "dmg/L"
        << std::setw(6) << "life" << std::setw(6) << "level" << std::setw(6) << "wave" << std::setw(6) << "med"
        << std::setw(5) << "max" << std::setw(6) << "base" << std::setw(6) << "inter" << std::setw(7) << "reward"
        << std::setw(7) << "streak" << std::setw(6) << "helps" << std::setw(6) << "t-out" << std::setw(6) << "stall"
        << std::setw(6) << "unfin" << '\n';
    for (const auto& [key, t] : tallies) {
        const std::string mode = shownMode(key.second);
        const bool endless = mode == kEndless;
        out << std::left << std::setw(10) << kStrategyNames[key.first] << std::setw(10) << mode << std::right
            << std::setw(6) << t.runs << std::setw(20) << (endless ? std::string("-") : Rate(t.won, t.runs))
            << std::setw(20) << (endless ? std::string("-") : Rate(t.finalsWon, t.runs)) << std::setw(7)
            << Mean(t.lost, t.runs) << std::setw(6) << Mean(t.damage, t.lost) << std::setw(6) << Mean(t.hp, t.runs)
            << std::setw(6) << Mean(t.level, t.runs) << std::setw(6)
            << (endless ? Mean(t.wave, t.runs) : std::string("-")) << std::setw(6)
            << (endless ? Median(t.waves) : std::string("-")) << std::setw(5)
            << (endless ? std::to_string(t.maxWave) : std::string("-")) << std::setw(6) << Mean(t.base, t.fights, 2)
            << std::setw(6) << Mean(t.interest, t.fights, 2) << std::setw(7) << Mean(t.rewards, t.fights, 2)
            << std::setw(7) << Mean(t.streaks, t.fights, 2) << std::setw(6) << Mean(t.helps, t.runs, 2)
            << std::setw(6) << t.timeouts << std::setw(6) << t.stalls << std::setw(6) << (t.runs - t.finished)
            << '\n';
    }

    out << "\nFight win rate by place in the run (Endless: by wave; a chapter's final fight in its own row), with its\n"
           "95 % interval and the fights fought\n";
    for (const auto& [key, t] : tallies) {
        out << std::left << std::setw(10) << kStrategyNames[key.first] << shownMode(key.second) << '\n';
        for (const auto& [place, wf] : t.byPlace) {
            out << "  " << std::right << std::setw(5) << (place == kFinalPlace ? std::string("final") : std::to_string(place))
                << ' ' << Rate(wf.first, wf.second) << std::setw(7) << wf.second << '\n';
        }
    }

    out << "\nContent: share of runs that fielded a role of each cost tier, owned equipment of each level, any item\n";
    for (const auto& [key, t] : tallies) {
        out << std::left << std::setw(10) << kStrategyNames[key.first] << std::setw(10) << shownMode(key.second);
        for (int b = 0; b < 5; ++b) out << "  role " << (b + 1) << Rate(t.roleTier[b], t.runs);
        out << '\n' << std::setw(20) << "";
        for (int b = 0; b < 4; ++b) out << "  item " << (b + 1) << Rate(t.itemTier[b], t.runs);
        out << "  any" << Rate(t.anyItem, t.runs) << '\n';
    }

    out << "\nPicks: share of runs that fielded it, and its runs' win rate (Endless: mean wave), per strategy\n";
    for (const auto& [kind, names] : picks) {
        for (const auto& [name, modes] : names) {
            for (const auto& [mode, strategies] : modes) {
                const std::string shown = shownMode(mode);
                out << std::left << std::setw(5) << kind << std::setw(22) << name << std::setw(10) << shown;
                for (int s = 0; s < kBalanceStrategyCount; ++s) {
                    const int runs = runsOf[mode][s];
                    if (runs == 0) continue;
                    const auto p = strategies.find(s);
                    out << "  " << kStrategyNames[s] << ' ';
                    if (p == strategies.end()) {
                        out << std::right << std::setw(19) << "-" << std::setw(20) << "-";
                        continue;
                    }
                    out << std::right << Rate(p->second.picked, runs) << ' '
                        << (shown == kEndless ? std::string(13, ' ') + Mean(p->second.won, p->second.picked) + " w"
                                              : Rate(p->second.won, p->second.picked));
                }
                out << '\n';
            }
        }
    }
    return out.str();
}

}  // namespace quillfen
