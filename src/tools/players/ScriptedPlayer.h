// ScriptedPlayer: one player of the balance run, the choices a player makes at the screens (what to buy and
// where to stand it in the shop round, which node of the map, which answer at a dialog and which candidates
// its result takes, what to buy at a trader), made through the run's systems as the screens make them. The
// balance runner (`BalanceRunner`) plays the game and asks its player at each of those points; one class per
// scripted player (`IdlePlayer`, `GreedyPlayer`, `NewcomerPlayer`, `BuilderPlayer`) answers them.
//
// A player is made for one run (`MakeScriptedPlayer`) and lives no longer than it; its own choices come
// from generators seeded by the run's seed, never from the game's shared random, so a run stays a function
// of its seed.
//
// `RunView` is what a player sees of the run: the battle container's systems, the run's coins and room,
// whether the chapter's final fight is next, and what the run has played and fielded so far.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "config/GlobalCfg.h"
#include "run/equipment/EquipmentSystem.h"
#include "tools/BalanceRun.h"

namespace quillfen {

class BattleShopSystem;
class BoardSystem;
class GridCell;
class RoleEntity;
class RunModeSystem;
class TraderSystem;
class RoleCfg;

class RunView {
public:
    // `result` is the run's record as the runner keeps it (its fights and the fates fielded so far).
    RunView(bool endless, int boardWidth, const BalanceRunResult& result)
        : endless_(endless), boardWidth_(boardWidth), result_(result) {}

    bool Endless() const { return endless_; }
    // The board's columns (the run map's width).
    int BoardWidth() const { return boardWidth_; }
    // The running battle's systems, reached as the screens reach them (a missing one is reported by name).
    template <class T>
    T* Get() const {
        return BattleRuntime::GetSystem<T>();
    }
    // The run's controller; the runner asks a player only while there is one.
    RunModeSystem* Mode() const;
    int Coins() const;
    // Roles the run may field: its population and the round's extra room.
    int Room() const;
    // A chapter's last node: the final fight is next, and no round after it pays interest.
    bool AtChapterEnd() const;
    // Fights played so far.
    int FightsPlayed() const { return result_.fights; }
    // Fates that reached a step in a fight so far.
    const std::set<std::string>& FatesReached() const { return result_.fates; }

private:
    bool endless_;
    int boardWidth_;
    const BalanceRunResult& result_;
};

class ScriptedPlayer {
public:
    // The price of the shop round's experience button.
    static constexpr int kExpPrice = GlobalCfg::BuyExpCost;

    ScriptedPlayer(const RunView& run, std::int64_t seed);
    virtual ~ScriptedPlayer() = default;
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // Whether the run starts with the new-player help on (a new profile's standing handed over, the help's
    // rewards claimed when offered); the others play as practised players.
    virtual bool TakesNewPlayerHelp() const { return false; }
    // The shop round: what it buys, equips and fields, and where it stands; the runner starts the fight after.
    virtual void PlayShopRound(BoardSystem& board, BattleShopSystem& shop) = 0;
    // At a trader: the slot of the good it buys, or -1 for none.
    virtual int PickGood(const TraderSystem& trader) = 0;
    // The map node it moves to, one of `open` (never empty). Every player draws it the same way unless it
    // says otherwise, so the players walk comparable maps.
    virtual int PickNode(const std::vector<int>& open);
    // The answer at a dialog, of `options` (0 when the dialog offers none).
    virtual int PickDialogOption(int options);
    // The candidates a dialog's result takes when it asks for `wanted` of them: the first ones.
    virtual std::vector<int> PickCandidates(int wanted);

protected:
    RunModeSystem* Mode() const { return run_.Mode(); }
    int Coins() const { return run_.Coins(); }
    int Room() const { return run_.Room(); }
    template <class T>
    T* Get() const {
        return run_.Get<T>();
    }

    static int Fielded(const BoardSystem& board);
    // The cheapest offers, `most` at most, while the coins pay them and there is room.
    void BuyCheapest(BattleShopSystem& shop, int most);
    // The cheapest good whose price leaves `keep` coins; -1 for none.
    int CheapestGood(const TraderSystem& trader, int keep) const;
    // A bag item onto the first of `cells` whose role has a free slot; false when none takes it.
    static bool EquipOnFirstFree(EquipmentSystem& equipment, const std::vector<const GridCell*>& cells,
                                 const EquipmentSystem::ItemPtr& item);
    // Bench roles onto free board cells up to the run's room; with `worth`, once the board is full a bench
    // role worth more than the board's least worth role takes its place.
    void Field(BoardSystem& board, const std::function<int(const RoleEntity*)>& worth = nullptr);

    const RunView& run_;

private:
    std::mt19937 choices_;  // the player's own choices of nodes and answers, never the game's shared random
};

// The player of `strategy` for one run.
std::unique_ptr<ScriptedPlayer> MakeScriptedPlayer(BalanceStrategy strategy, const RunView& run, std::int64_t seed);

}  // namespace quillfen
