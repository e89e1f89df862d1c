#include "tools/BalanceRun.h"

#include <algorithm>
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
#include "config/EndlessCfg.h"
#include "config/EquipmentCfg.h"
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
// The coins a builder keeps for interest once it has them.
constexpr int kBuilderReserve = 10;
constexpr int kExpPrice = 5;
// The roles the idle player starts with and keeps.
constexpr int kIdleRoles = 2;

const char* const kStrategyNames[] = {"idle", "greedy", "builder"};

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
    for (int i = 0; i < 3; ++i) {
        if (name == kStrategyNames[i]) {
            strategy = static_cast<BalanceStrategy>(i);
            return true;
        }
    }
    return false;
}

std::string BalanceRunResult::ToLine() const {
    std::ostringstream out;
    out << "run\t" << mode << '\t' << BalanceStrategyName(strategy) << '\t' << seed << '\t' << (finished ? 1 : 0)
        << '\t' << (won ? 1 : 0) << '\t' << fights << '\t' << fightsLost << '\t' << hpLeft << '\t' << level << '\t'
        << wave << '\t' << baseIncome << '\t' << interest << '\t' << rewards << '\t' << streaks << '\t' << Join(roles)
        << '\t' << Join(fates) << '\t' << Join(items);
    return out.str();
}

bool BalanceRunResult::Parse(const std::string& line, BalanceRunResult& r) {
    std::vector<std::string> f;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) f.push_back(cell);
    if (f.size() != 18 || f[0] != "run" || !ParseBalanceStrategy(f[2], r.strategy)) return false;
    try {
        r.mode = f[1];
        r.seed = std::stoll(f[3]);
        r.finished = f[4] == "1";
        r.won = f[5] == "1";
        int* ints[] = {&r.fights,     &r.fightsLost, &r.hpLeft,  &r.level,  &r.wave,
                       &r.baseIncome, &r.interest,   &r.rewards, &r.streaks};
        for (std::size_t i = 0; i < 9; ++i) *ints[i] = std::stoi(f[6 + i]);
    } catch (const std::exception&) {
        return false;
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
    if (!FightScene::LoadShippedTables(bundles.string(), data.string(), error_) && error_.empty()) {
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
          choices_(static_cast<std::uint32_t>(seed) * 2654435761u + 97u) {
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

    private:
        Run& run_;
    };

    void OnRoundResult(bool win) {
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

    // The run's mode, map and row, and the new profile's decks; no new-player help (the scripted player
    // plays as a practised one).
    RunStart MakeRunStart() const {
        RunStart start;
        start.mode = endless_ ? GameMode::Endless : GameMode::Explore;
        start.map = map_;
        start.endlessCfgId = endlessRow_ ? endlessRow_->id : std::string();
        start.chapterId = chapter_ ? chapter_->id : std::string();
        start.deckPools = [](int deckId) {
            const DeckSystem* decks = MetaSystemHub::GetSystem<DeckSystem>();
            return decks ? decks->BuildRolePools(deckId) : DeckRolePools::BuiltIn();
        };
        return start;
    }

    template <class T>
    T* Get() const {
        return mono_ ? BattleMono::GetSystem<T>() : nullptr;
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
        const int streak = std::min(income - base, mode->GetBattleData()->LastWin ? 1 : 0);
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
            const int keep = strategy_ == BalanceStrategy::Builder ? kBuilderReserve : 0;
            int best = -1;
            int bestPrice = 0;
            const auto& goods = trader->GetGoods();
            for (std::size_t i = 0; i < goods.size(); ++i) {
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

    // Copies of owned roles first (they merge), then roles of the fates on the board while the board has
    // room; coins above the reserve only; experience once the board is full.
    void BuildUp(BoardSystem& board, BattleShopSystem& shop) {
        const int reserve = Mode()->GetRunStats().GetWave() > 2 ? kBuilderReserve : 0;
        for (int guard = 0; guard < BattleShopSystem::OfferCount; ++guard) {
            const std::map<std::string, int> owned = board.CountPlayerRoles();
            std::set<std::string> fates;
            for (const GridCell* cell : board.PlayerGridCells()) {
                if (const auto& role = cell->GetRole(); role && role->GetCfg().fateIds)
                    fates.insert(role->GetCfg().fateIds->begin(), role->GetCfg().fateIds->end());
            }
            const int owners = board.GetKeepRoleCount() + Fielded(board);
            const bool room = owners < Room() + 2;
            int best = -1;
            int bestScore = 0;
            for (int i = 0; i < BattleShopSystem::OfferCount; ++i) {
                const RoleCfg* row = ConfigTables::Get<RoleCfg>(shop.GetOffer(i));
                if (!row || shop.GetOffer(i).empty() || row->cost > Coins() - reserve) continue;
                int score = 0;
                const auto copies = owned.find(row->className.str());
                if (copies != owned.end() && copies->second % 3 != 0) score += 100 + 10 * copies->second;
                if (room) {
                    score += 10 + row->cost;
                    if (row->fateIds) {
                        for (const ConfigString& fate : *row->fateIds) score += fates.count(fate.str()) ? 20 : 0;
                    }
                }
                if (score > bestScore) {
                    best = i;
                    bestScore = score;
                }
            }
            if (best < 0) break;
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
                if (!SellSingle(board, shop)) break;
                buy();
                if (Coins() == before) break;
            }
        }
        if (Fielded(board) >= Room() || board.GetKeepRoleCount() > 0) {
            while (Coins() - reserve >= kExpPrice && Mode()->GetRunStats().GetLevel() < 10) {
                const int before = Coins();
                Mode()->BuyExp();
                if (Coins() == before) break;
            }
        }
    }

    // Sells a bench role that has no copy anywhere else (room for a copy that merges).
    bool SellSingle(BoardSystem& board, BattleShopSystem& shop) {
        const std::map<std::string, int> owned = board.CountPlayerRoles();
        for (GridCell* cell : board.KeepGridCells()) {
            const auto role = cell->GetRole();
            if (!role || role->GetCfg().level != 1) continue;
            const auto n = owned.find(role->GetCfg().className.str());
            if (n != owned.end() && n->second <= 1) return shop.SellFromCell(role);
        }
        return false;
    }

    // Every bag item onto a fielded role with a free slot.
    void Equip(BoardSystem& board) {
        auto* equipment = Get<EquipmentSystem>();
        if (!equipment) return;
        const std::vector<EquipmentSystem::ItemPtr> bag = equipment->GetBag();
        for (const auto& item : bag) {
            for (const GridCell* cell : board.PlayerGridCells()) {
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

    // Bench roles onto free board cells up to the run's room; the builder fields its strongest roles.
    void Place(BoardSystem& board, bool strongest) {
        auto strength = [](const RoleEntity& role) { return role.GetCfg().level * 10 + role.GetCfg().cost; };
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
                    if (cell->GetRole() && (!weakest || strength(*cell->GetRole()) < strength(*weakest->GetRole())))
                        weakest = cell;
                }
                if (weakest && strength(*weakest->GetRole()) < strength(*keep->GetRole())) weakest->MoveFrom(*keep);
            }
        }
    }

    // What the player fields in this fight.
    void Note() {
        if (auto* board = Get<BoardSystem>()) {
            int n = 0;
            for (const GridCell* cell : board->PlayerGridCells()) {
                if (!cell->GetRole() || n >= Room()) continue;
                ++n;
                result_.roles.insert(cell->GetRole()->GetCfg().className.str());
                for (int slot = 0; slot < 6; ++slot) {
                    if (const auto item = cell->GetRole()->GetEquipment().GetEquipmentAt(slot))
                        result_.items.insert(item->GetCfg().id);
                }
            }
        }
        if (auto* equipment = Get<EquipmentSystem>()) {
            for (const auto& item : equipment->GetBag()) result_.items.insert(item->GetCfg().id);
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
};

BalanceRunResult BalanceRunner::Play(const std::string& mode, BalanceStrategy strategy, std::int64_t seed,
                                     int maxWave) {
    Run run(*engine_, workDir_, mode, strategy, seed, maxWave);
    return run.Play(static_cast<std::int32_t>(seed * 7919 + 13));
}

// ---------------------------------------------------------------- the table

namespace {

struct Tally {
    int runs = 0;
    int finished = 0;
    int won = 0;
    long fights = 0;
    long lost = 0;
    int lostAny = 0;
    long hp = 0;
    long level = 0;
    long wave = 0;
    int maxWave = 0;
    long base = 0, interest = 0, rewards = 0, streaks = 0;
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
std::string Mean(long sum, long n, int decimals = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, n > 0 ? static_cast<double>(sum) / static_cast<double>(n) : 0.0);
    return buf;
}

}  // namespace

std::string BalanceTable(const std::vector<BalanceRunResult>& results) {
    // Keyed by strategy, then mode (the chapters in id order, Endless last).
    auto modeKey = [](const std::string& mode) { return mode == kEndless ? "~" + mode : mode; };
    std::map<std::pair<int, std::string>, Tally> tallies;
    // kind (role, fate, item) -> name -> mode -> strategy -> pick
    std::map<std::string, std::map<std::string, std::map<std::string, std::map<int, Pick>>>> picks;
    std::map<std::string, std::map<int, int>> runsOf;  // mode -> strategy -> runs
    std::map<std::string, std::map<int, long>> winsOf;
    for (const BalanceRunResult& r : results) {
        const int s = static_cast<int>(r.strategy);
        const std::string mode = modeKey(r.mode);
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
        t.maxWave = std::max(t.maxWave, r.wave);
        t.base += r.baseIncome;
        t.interest += r.interest;
        t.rewards += r.rewards;
        t.streaks += r.streaks;
        const int score = r.mode == kEndless ? r.wave : (r.won ? 1 : 0);
        ++runsOf[mode][s];
        winsOf[mode][s] += score;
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
    out << "Runs by strategy and mode (coins are per fight; Endless win = wave reached)\n";
    out << std::left << std::setw(8) << "strategy" << std::setw(12) << "mode" << std::right << std::setw(6) << "runs"
        << std::setw(8) << "win" << std::setw(8) << "lost/r" << std::setw(8) << "lost>0" << std::setw(7) << "life"
        << std::setw(7) << "level" << std::setw(7) << "wave" << std::setw(6) << "max" << std::setw(7) << "base"
        << std::setw(7) << "inter" << std::setw(7) << "reward" << std::setw(7) << "streak" << std::setw(7) << "unfin"
        << '\n';
    for (const auto& [key, t] : tallies) {
        const std::string mode = key.second[0] == '~' ? key.second.substr(1) : key.second;
        const bool endless = mode == kEndless;
        out << std::left << std::setw(8) << kStrategyNames[key.first] << std::setw(12) << mode << std::right
            << std::setw(6) << t.runs << std::setw(8) << (endless ? std::string("-") : Percent(t.won, t.runs))
            << std::setw(8) << Mean(t.lost, t.runs) << std::setw(8) << Percent(t.lostAny, t.runs) << std::setw(7)
            << Mean(t.hp, t.runs) << std::setw(7) << Mean(t.level, t.runs) << std::setw(7)
            << (endless ? Mean(t.wave, t.runs) : std::string("-")) << std::setw(6)
            << (endless ? std::to_string(t.maxWave) : std::string("-")) << std::setw(7) << Mean(t.base, t.fights, 2)
            << std::setw(7) << Mean(t.interest, t.fights, 2) << std::setw(7) << Mean(t.rewards, t.fights, 2)
            << std::setw(7) << Mean(t.streaks, t.fights, 2) << std::setw(7) << (t.runs - t.finished) << '\n';
    }

    out << "\nPicks: share of runs that fielded it, and its runs' win rate (Endless: mean wave), per strategy\n";
    for (const auto& [kind, names] : picks) {
        for (const auto& [name, modes] : names) {
            for (const auto& [mode, strategies] : modes) {
                const std::string shown = mode[0] == '~' ? mode.substr(1) : mode;
                out << std::left << std::setw(5) << kind << std::setw(22) << name << std::setw(11) << shown;
                for (int s = 0; s < 3; ++s) {
                    const auto p = strategies.find(s);
                    const int runs = runsOf[mode][s];
                    out << "  " << kStrategyNames[s] << ' ';
                    if (p == strategies.end() || runs == 0) {
                        out << std::right << std::setw(6) << "-" << std::setw(7) << "-";
                        continue;
                    }
                    out << std::right << Percent(p->second.picked, runs) << ' '
                        << (shown == kEndless ? Mean(p->second.won, p->second.picked) + " w"
                                              : Percent(p->second.won, p->second.picked));
                }
                out << '\n';
            }
        }
    }
    return out.str();
}

}  // namespace quillfen
