// The balance run: whole runs of the game played headless from a seed, with
// the battle root and the run systems composed as the battle scene composes
// them (board, shop, equipment, fates, rewards, the run modes and the explore
// map, dialogs and traders) and the lobby's systems on a fresh profile, so the
// shipped tables can be judged by how they play. The runner plays the game:
// it steps the frames, starts the fight after the shop round, collects the
// rewards and records every fight; a scripted player (`ScriptedPlayer`, one
// class per strategy in tools/players) stands in for the screens' choices: what
// it buys and where it stands it in the shop round, the map's nodes, the
// dialogs' answers and what it buys at a trader.
//
// A run is a function of its seed, its mode and its strategy: the shared
// random, the map's clock and the player's own choices are all seeded from
// it. One runner per process (it holds the engine).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillfen {

enum class BalanceStrategy {
    Idle,       // two roles from the first shop (the start a new player makes), nothing bought after
    Greedy,     // the cheapest role whenever it can, every role on the board, experience with what is left
    Builder,    // a capable player: merges, fates, refreshes, melee in front, items, interest steps kept
    NewPlayer,  // greedy's play with the new-player help on, as a new player has it
};
inline constexpr int kBalanceStrategyCount = 4;
// The mode of Endless runs (every other mode is a ChapterCfg id).
inline constexpr const char* kBalanceEndless = "Endless";

std::string_view BalanceStrategyName(BalanceStrategy strategy);
bool ParseBalanceStrategy(std::string_view name, BalanceStrategy& strategy);

// One fight of a run.
struct BalanceFight {
    bool won = false;
    bool final = false;    // Explore: the fight on the map's last node
    bool timedOut = false; // both sides still stood when the fight ended (the round's time limit)
    bool stall = false;    // timed out with a player and an enemy melee role on diagonal cells, out of reach,
                           // for the last 5 s of the fight
    int damage = 0;        // hit points the fight cost

    // "W" or "L<damage>", after "F" for the final fight, then "T" and "S" for a time-out and a stall.
    std::string ToToken() const;
    static bool Parse(const std::string& token, BalanceFight& fight);
    bool operator==(const BalanceFight&) const = default;
};

// What one run came to.
struct BalanceRunResult {
    std::string mode;  // a ChapterCfg id or "Endless"
    BalanceStrategy strategy = BalanceStrategy::Idle;
    std::int64_t seed = 0;
    bool finished = false;  // the run reached its end within the frame limit
    bool won = false;       // Explore: the chapter's result was a win; Endless: never
    int fights = 0;
    int fightsLost = 0;
    int hpLeft = 0;
    int level = 0;
    int wave = 0;  // the last wave fought (the result screen's wave)
    // Coins earned over the run, by source.
    int baseIncome = 0;
    int interest = 0;
    int rewards = 0;
    int streaks = 0;
    std::set<std::string> roles;  // role keys fielded in a fight
    std::set<std::string> fates;  // fates that reached a step in a fight
    std::set<std::string> items;  // equipment owned at a fight
    std::vector<BalanceFight> fightList;  // every fight, in order
    int roleTiers = 0;  // bit t-1: a role of cost tier t was fielded
    int itemTiers = 0;  // bit l-1: equipment of level l was owned at a fight
    int helps = 0;      // new-player helps claimed

    // One line of tab-separated fields, read back by Parse.
    std::string ToLine() const;
    static bool Parse(const std::string& line, BalanceRunResult& result);
};

class BalanceRunner {
public:
    // The shipped tables and prefabs from the packed bundles (or the data folder); `workDir` holds the
    // profile and the run saves of this process (emptied before every run).
    BalanceRunner(const std::filesystem::path& bundles, const std::filesystem::path& data,
                  const std::filesystem::path& workDir);
    ~BalanceRunner();
    BalanceRunner(const BalanceRunner&) = delete;
    BalanceRunner& operator=(const BalanceRunner&) = delete;

    // Empty when the tables loaded; else why they did not.
    const std::string& Error() const { return error_; }

    // The mode is a ChapterCfg id or "Endless"; Endless runs stop at `maxWave`.
    BalanceRunResult Play(const std::string& mode, BalanceStrategy strategy, std::int64_t seed, int maxWave = 40);

private:
    class Run;
    std::filesystem::path workDir_;
    std::string error_;
    struct EngineHost;
    std::unique_ptr<EngineHost> engine_;
};

// The table of many runs: per strategy and mode the win rate, the final fight's win rate, fights lost, damage
// per lost fight, life left, coins per round by source, level and wave reached (mean and median), time-outs;
// the fight win rate by place in the run (Endless: by wave); the content fielded (role tiers, equipment
// levels, items); per role, fate and item the pick and win rates. Every rate has its 95 % interval (Wilson).
// Sorted, so the same results give the same table whatever order they came in.
std::string BalanceTable(const std::vector<BalanceRunResult>& results);

// What holds on any seed, over the runs of many seeds (`quillfen-balance table`'s checks): with `runs`, every
// run reached its end, no "idle" run won a chapter's final fight, and no fight stalled (ran to the time limit
// with a player and an enemy melee role on diagonal cells, out of reach for its last 5 s); with `builderFinal`, "builder" won
// the final fight in at least one in `kBuilderFinalShare` of its Chapter_1 runs (about 60 % do: the share
// holds over a few dozen seeds, whichever, and fails on a real change of the tables or the player). One line
// per check that failed; empty when all held.
inline constexpr int kBuilderFinalShare = 3;
std::vector<std::string> BalanceCheckFailures(const std::vector<BalanceRunResult>& results, bool runs,
                                              bool builderFinal);

// The 95 % Wilson score interval of `part` successes in `whole` trials, as fractions; {0, 0} for none.
std::pair<double, double> WilsonInterval(long part, long whole);

}  // namespace quillfen
