#include "tools/BalanceRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "app/BattleScene.h"
#include "app/BoardCellNodes.h"
#include "app/FightScene.h"
#include "app/GameLaunch.h"
#include "app/LobbyProgress.h"
#include "app/MetaSystemHub.h"
#include "app/ScreenPorts.h"
#include "app/UnshownBattleScreens.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundlePaths.h"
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
#include "battle/pathing/RoleNavigator.h"
#include "battle/role/EquipmentItem.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/PropertyId.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleEquipment.h"
#include "battle/skills/RegisterSkillClasses.h"
#include "battle/skills/core/MeleeAttack.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/RoundOverState.h"
#include "battle/world/RoundWaitState.h"
#include "battle/world/RunStats.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/ChapterCfg.h"
#include "config/EndlessCfg.h"
#include "config/EquipmentCfg.h"
#include "config/MapCfg.h"
#include "config/RoleCfg.h"
#include "core/Camp.h"
#include "core/ConfigTables.h"
#include "core/DateTime.h"
#include "core/ILeaderboard.h"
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
#include "explore/dialog/ExploreDialogSystem.h"
#include "explore/dialog/SelectionRules.h"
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
#include "run/modes/EndlessData.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/modes/RunModeSystem.h"
#include "run/rewards/BattleItemEntry.h"
#include "run/rewards/NewbieRewardSystem.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "run/shop/BattleShopSystem.h"
#include "run/shop/DeckRolePools.h"
#include "run/shop/RegisterShopSystems.h"
#include "services/FacadeAnalytics.h"
#include "tools/players/ScriptedPlayer.h"

namespace quillfen {

namespace {

// The balance run ranks nobody: the leaderboard knows no score and takes no report.
class UnrankedLeaderboard final : public ILeaderboard {
public:
    std::int64_t PlayerScore() const override { return 0; }
    void ReportScore(std::int64_t) override {}
};

// A little longer than the logic step, so every frame makes exactly one step.
constexpr float kFrameSeconds = 0.034f;
// The frames one run may take at most (a run that has not ended by then is counted unfinished).
constexpr int kFrameLimit = 400000;
// A pair out of reach on diagonal cells is a stall only once it has stood so this long (5 s of 33 ms logic
// steps) when the clock runs out: a role still walking into a cell beside a foe at the limit is a long fight
// cut short, and any walk across a cell takes far less; a stalled pair stands so for the rest of the round.
constexpr int kStallSteps = 5000 / 33;
const char* const kStrategyNames[kBalanceStrategyCount] = {"idle", "greedy", "builder", "newplayer"};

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
    // Tables from a data folder leave the prefabs to the bundle folder beside the program. Without them every
    // role stands without its model and never strikes: every fight would run to its time limit and the table
    // would look like a balance. Refused instead.
    if (error_.empty() && !AssetBundleManager::LoadPrefab(IRoleViewSource::BaseViewPath)) {
        error_ = "the battle's prefabs cannot be loaded (\"" + std::string(IRoleViewSource::BaseViewPath) +
                 "\"): give the packed bundle folder with --bundles, or keep it beside the program as " +
                 AssetBundlePaths::GetBundleRoot();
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
    DateTime GetUtcNow() const override { return DateTime::FromTicks(next_()); }
    std::int64_t LocalOffsetSeconds(DateTime /*utc*/) const override { return 0; }

private:
    std::function<std::int64_t()> next_;
};

}  // namespace

class BalanceRunner::Run {
public:
    Run(EngineHost& host, const std::filesystem::path& dir, const std::string& mode, BalanceStrategy strategy,
        std::int64_t seed, int maxWave)
        : host_(host), dir_(dir), endless_(mode == kBalanceEndless), strategy_(strategy), maxWave_(maxWave) {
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
        view_.emplace(endless_, BoardWidth(), result_);
        player_ = MakeScriptedPlayer(strategy, *view_, seed);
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
    // time-out with a player and an enemy melee role on diagonal cells, one out of the other's reach). Its
    // damage is read on the next frame, once the result has taken the hit points.
    void RecordFight(bool win) {
        BalanceFight fight;
        fight.won = win;
        if (!endless_) {
            if (auto* map = Get<ExploreMapSystem>()) fight.final = map->IsAtMapEnd();
        }
        if (BattleWorld* world = Get<BattleWorld>()) {
            fight.timedOut = !world->playerRoles.empty() && !world->monsterRoles.empty();
            if (fight.timedOut) {
                WatchStalls();
                fight.stall = Stalled();
            }
        }
        apartSince_.clear();
        watching_ = false;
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

    // Every player and enemy melee role standing on diagonal cells out of each other's reach: the pair stands
    // apart by at least the range of one of them (the target search takes only what is nearer than the
    // range). Diagonal roles that reach each other but fight slowly are a long fight, not a stall.
    template <typename Visit>
    static void ForEachDiagonalPairApart(const BattleWorld& world, const BattlefieldGraph* graph, Visit visit) {
        const int width = std::max(1, graph ? graph->Width() : BattlefieldGraph::DefaultSide);
        auto cellOf = [](const RoleEntity& role) {
            return role.GetNavigator() ? role.GetNavigator()->GetCellIndex() : -1;
        };
        for (const auto& player : world.playerRoles) {
            if (!player || player->IsDead() || !MeleeAttack::IsMeleeRole(player->GetCfg()) || cellOf(*player) < 0)
                continue;
            for (const auto& enemy : world.monsterRoles) {
                if (!enemy || enemy->IsDead() || !MeleeAttack::IsMeleeRole(enemy->GetCfg()) || cellOf(*enemy) < 0)
                    continue;
                const int a = cellOf(*player), b = cellOf(*enemy);
                if (std::abs(a % width - b % width) != 1 || std::abs(a / width - b / width) != 1) continue;
                const engine::Vector3 d = player->GetPosition() - enemy->GetPosition();
                const float apart = d.x * d.x + d.y * d.y + d.z * d.z;
                const float reachP = player->GetPropertyValue(PropertyId::AttackRange);
                const float reachE = enemy->GetPropertyValue(PropertyId::AttackRange);
                if (!(apart < reachP * reachP) || !(apart < reachE * reachE)) visit(*player, *enemy);
            }
        }
    }

    // After each step of a fight: the pairs standing apart on diagonal cells now, each with the logic step
    // since which it has stood so (a pair that came together or left its cells starts again).
    void WatchStalls() {
        BattleWorld* world = Get<BattleWorld>();
        if (!watching_ || !world || !mono_) return;
        const int step = mono_->logicFrameCount();
        std::map<std::pair<std::int32_t, std::int32_t>, int> still;
        ForEachDiagonalPairApart(*world, Get<BattlefieldGraph>(),
                                 [&](const RoleEntity& player, const RoleEntity& enemy) {
                                     const std::pair<std::int32_t, std::int32_t> key{player.GetId(), enemy.GetId()};
                                     const auto found = apartSince_.find(key);
                                     still.emplace(key, found != apartSince_.end() ? found->second : step);
                                 });
        apartSince_.swap(still);
    }

    // A stall: a pair that has stood apart on diagonal cells for the last kStallSteps steps.
    bool Stalled() const {
        const int step = mono_ ? mono_->logicFrameCount() : 0;
        return std::any_of(apartSince_.begin(), apartSince_.end(),
                           [step](const auto& pair) { return step - pair.second >= kStallSteps; });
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

        const int width = BoardWidth();
        const int height = map_->boardHeight > 1 ? map_->boardHeight : 8;
        root_ = engine::Node::Create("BalanceBattle");
        engine::Node* battle = root_->CreateChild("Battle");
        BattleMono::Settings settings;
        settings.groupNodes = BoardCellNodes::MakeSides(*battle, width, height);
        settings.unitParent = root_->CreateChild("UnitParent")->Handle();
        GiveScreenPorts(settings, std::make_shared<ScriptedPlayerScreens>(*this));
        settings.runStart = MakeRunStart();
        settings.analytics = analytics_;
        settings.leaderboard = std::make_shared<UnrankedLeaderboard>();
        // The balance run plays its fights unheard.
        settings.sounds = std::make_shared<SilentBattleSounds>();
        mono_ = battle->AddComponent<BattleMono>(std::move(settings));
    }

    // The run's mode, map and row, and the new profile's decks; the new-player help for a player who takes it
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
        if (player_->TakesNewPlayerHelp())
            start.progress = RunStart::PlayerProgress{0, LobbyProgress::ChapterProgress()};
        return start;
    }

    template <class T>
    T* Get() const {
        return mono_ ? BattleRuntime::GetSystem<T>() : nullptr;
    }
    // The board's columns: the run map's width.
    int BoardWidth() const { return map_ && map_->boardWidth > 0 ? map_->boardWidth : 8; }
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
                                 view_->Coins(), offers.c_str());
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
                    std::fprintf(stderr, "  shop: room %d, bench %d, world players %zu, monsters %zu, board%s\n",
                                 view_->Room(), board->GetKeepRoleCount(), world->playerRoles.size(),
                                 world->monsterRoles.size(), fielded.c_str());
                }
                apartSince_.clear();
                watching_ = true;
                world->StartBattle();
            }
            if (!waiting) actedThisRound = false;
            mono_->Step(kFrameSeconds);
            host_.Frame(kFrameSeconds);
            WatchStalls();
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
        const int pick = player_->PickNode(open);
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
        dialogs->Choose(player_->PickDialogOption(options));
        if (const DialogResultBase* pending = dialogs->GetPendingResult()) {
            const DialogResultInfo* info = pending->GetResultInfo();
            const int wanted = info ? SelectionRules::Required(info->value, info->CandidateCount()) : 0;
            dialogs->ApplyChoice(player_->PickCandidates(wanted));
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
        if (const int good = player_->PickGood(*trader); good >= 0) trader->Buy(good);
        trader->FinishTrade();
    }

    // --- the shop round: the player buys, equips, fields and arranges

    void Shop() {
        auto* board = Get<BoardSystem>();
        auto* shop = Get<BattleShopSystem>();
        if (!board || !shop) return;
        player_->PlayShopRound(*board, *shop);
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
                if (!cell->GetRole() || n >= view_->Room()) continue;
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
    std::optional<RunView> view_;             // what the player sees of the run (reads result_)
    std::unique_ptr<ScriptedPlayer> player_;  // the run's scripted player
    bool over_ = false;
    bool rewardsShown_ = false;
    bool mapShown_ = false;
    bool dialogShown_ = false;
    bool traderShown_ = false;
    bool newerShown_ = false;
    bool damagePending_ = false;
    int hpBeforeResult_ = 0;
    // From the start of a fight to its result: melee pairs standing apart on diagonal cells (player and enemy
    // entity ids), each with the logic step since which it has.
    bool watching_ = false;
    std::map<std::pair<std::int32_t, std::int32_t>, int> apartSince_;
};

BalanceRunResult BalanceRunner::Play(const std::string& mode, BalanceStrategy strategy, std::int64_t seed,
                                     int maxWave) {
    Run run(*engine_, workDir_, mode, strategy, seed, maxWave);
    return run.Play(static_cast<std::int32_t>(seed * 7919 + 13));
}

}  // namespace quillfen
