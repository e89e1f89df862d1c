// The table of many balance runs (BalanceTable), its intervals and the checks over the runs: functions of the
// run lines alone, so they do not depend on which process played which seed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/BalanceRun.h"

namespace quillfen {

// Works on the score interval, not p plus or minus an error, so it stays usable for few trials and
// for rates of 0 or 1. With 5 of 10, z2n is 0.384, the centre is 0.5 and half is 0.263, giving
// about 0.237 to 0.763. With 0 of 10 the result is 0 to about 0.278, where the plain normal
// formula would give a width of zero. `part` must lie from 0 to `whole`, or the square root may
// get a negative number.
std::pair<double, double> WilsonInterval(long part, long whole) {
    if (whole <= 0) return {0.0, 0.0};
    const double z = 1.959963984540054;
    const double n = static_cast<double>(whole);
    const double p = static_cast<double>(part) / n;
    const double z2n = z * z / n;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2n / (4.0 * n)) / (1.0 + z2n);
    // For part = 0 the centre and half are equal in exact arithmetic, so rounding alone could
    // leave a tiny negative bound; the clamps keep both ends within 0 and 1.
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

namespace {

const char* StrategyName(int strategy) {
    return BalanceStrategyName(static_cast<BalanceStrategy>(strategy)).data();
}

// The by-place row of the chapters' final fights (after every numbered place).
constexpr int kFinalPlace = 1 << 20;

// The sums for one pair of strategy and mode. Everything is kept as whole-number totals and
// divided when the table is printed, so adding the runs in another order changes nothing. `waves`
// keeps the single values because a median cannot be had from a sum; Median sorts its own copy, so
// their order is free.
struct Tally {
    int runs = 0;
    int finished = 0;
    int won = 0;
    int finals = 0;  // runs that reached their final fight
    int finalsWon = 0;
    long fights = 0;
    long lost = 0;
    long damage = 0;  // over lost fights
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

// The number is padded to five characters, so 1 of 20 gives "  5.0%" and 20 of 20 gives "100.0%",
// both six wide. A whole of 0 prints as 0.0% instead of dividing by zero.
std::string Percent(long part, long whole) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%5.1f%%",
                  whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0);
    return buf;
}
// A rate with its 95 % interval: " 45.0% [41.9-48.1]".
std::string Rate(long part, long whole) {
    // The dash text is 19 characters long, as wide as the longest rate, such as "100.0%
    // [96.3-100.0]" for 100 of 100, so an empty cell keeps the columns in place where no width is
    // set.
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
// Takes the list by value because it sorts it, leaving the tally's own list as it was. An odd
// count gives the middle value (3, 9, 4 gives 4.0), an even count the mean of the middle two (3,
// 4, 9, 10 gives 6.5).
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

// Counts everything in one pass whatever the flags are, then lets `runs` and `builderFinal` decide
// which counts may become failures. The unfinished and stall counts cover all strategies and
// modes, the idle count any final fight won by Idle, and the builder counts Chapter_1 alone.
std::vector<std::string> BalanceCheckFailures(const std::vector<BalanceRunResult>& results, bool runs,
                                              bool builderFinal) {
    int idleFinals = 0, unfinished = 0, stalls = 0, builderRuns = 0, builderFinals = 0;
    for (const BalanceRunResult& r : results) {
        unfinished += r.finished ? 0 : 1;
        for (const BalanceFight& f : r.fightList) {
            stalls += f.stall ? 1 : 0;
            idleFinals += r.strategy == BalanceStrategy::Idle && f.final && f.won ? 1 : 0;
        }
        if (r.strategy == BalanceStrategy::Builder && r.mode == "Chapter_1") {
            ++builderRuns;
            for (const BalanceFight& f : r.fightList) builderFinals += f.final && f.won ? 1 : 0;
        }
    }
    std::vector<std::string> failures;
    if (runs && unfinished > 0) failures.push_back(std::to_string(unfinished) + " run(s) did not reach their end");
    if (runs && idleFinals > 0)
        failures.push_back(std::to_string(idleFinals) + " run(s) of \"idle\" won a chapter's final fight");
    if (runs && stalls > 0)
        failures.push_back(std::to_string(stalls) +
                           " fight(s) ran to the time limit with two melee roles standing diagonal");
    // Multiplying avoids a division and its rounding: with a share of 3 and 30 runs, 10 wins pass
    // (30 is not below 30) and 9 fail (27 is). No Builder run in Chapter_1 is also a failure, as 0
    // < 0 would otherwise let a check without any data pass.
    if (builderFinal && (builderRuns == 0 || builderFinals * kBuilderFinalShare < builderRuns))
        failures.push_back("\"builder\" won the final fight in " + std::to_string(builderFinals) + " of " +
                           std::to_string(builderRuns) + " run(s) of Chapter_1, fewer than one in " +
                           std::to_string(kBuilderFinalShare));
    return failures;
}

// First folds all runs into tallies and picks, then prints four sections from them. Since the
// folds go into ordered maps, the print loops need no sorting of their own, and the sections list
// strategies and modes in the same order.
std::string BalanceTable(const std::vector<BalanceRunResult>& results) {
    // Keyed by strategy, then mode (the chapters in id order, Endless last).
    auto modeKey = [](const std::string& mode) { return mode == kBalanceEndless ? "~" + mode : mode; };
    // '~' has a higher character code than letters and digits, so the prefixed key sorts behind
    // the chapter ids. It must come off again before the name is printed or compared with
    // kBalanceEndless.
    auto shownMode = [](const std::string& key) { return key[0] == '~' ? key.substr(1) : key; };
    std::map<std::pair<int, std::string>, Tally> tallies;
    // kind (role, fate, item) -> name -> mode -> strategy -> pick
    std::map<std::string, std::map<std::string, std::map<std::string, std::map<int, Pick>>>> picks;
    std::map<std::string, std::map<int, int>> runsOf;  // mode -> strategy -> runs
    for (const BalanceRunResult& r : results) {
        const int s = static_cast<int>(r.strategy);
        const std::string mode = modeKey(r.mode);
        const bool endless = r.mode == kBalanceEndless;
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
            // `place` is a reference into the map, so both counts land in the tally; a new place
            // starts at (0, 0). The third fight of a run goes to place 3, while a final fight goes
            // to kFinalPlace, which sorts behind the numbered places.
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
        // Each bit adds at most one per run, so the sums count runs and not roles: roleTiers of 5
        // (binary 101) adds one to tier 1 and one to tier 3.
        for (int b = 0; b < 8; ++b) {
            t.roleTier[b] += (r.roleTiers >> b) & 1;
            t.itemTier[b] += (r.itemTiers >> b) & 1;
        }
        t.anyItem += r.items.empty() ? 0 : 1;
        // One number serves both kinds of mode: a chapter adds 1 for a win, so the sum over the
        // picks is a win count for Rate; Endless adds the wave, so the same sum gives a mean wave
        // through Mean.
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
           "last fight won, of all runs; dmg/L: hit points per lost fight; Endless: the wave reached, mean and "
           "median)\n";
    out << std::left << std::setw(10) << "strategy" << std::setw(10) << "mode" << std::right << std::setw(6) << "runs"
        << std::setw(20) << "win" << std::setw(20) << "final" << std::setw(7) << "lost/r" << std::setw(6) << "dmg/L"
        << std::setw(6) << "life" << std::setw(6) << "level" << std::setw(6) << "wave" << std::setw(6) << "med"
        << std::setw(5) << "max" << std::setw(6) << "base" << std::setw(6) << "inter" << std::setw(7) << "reward"
        << std::setw(7) << "streak" << std::setw(6) << "helps" << std::setw(6) << "t-out" << std::setw(6) << "stall"
        << std::setw(6) << "unfin" << '\n';
    for (const auto& [key, t] : tallies) {
        const std::string mode = shownMode(key.second);
        const bool endless = mode == kBalanceEndless;
        // Coins are divided by fights, life, level and helps by runs. Damage per loss takes its
        // sum from the fight lists but its divisor from the runs' own fightsLost, so the two must
        // agree for the mean to hold. The widths must match those of the heading line above.
        out << std::left << std::setw(10) << StrategyName(key.first) << std::setw(10) << mode << std::right
            << std::setw(6) << t.runs << std::setw(20) << (endless ? std::string("-") : Rate(t.won, t.runs))
            << std::setw(20) << (endless ? std::string("-") : Rate(t.finalsWon, t.runs)) << std::setw(7)
            << Mean(t.lost, t.runs) << std::setw(6) << Mean(t.damage, t.lost) << std::setw(6) << Mean(t.hp, t.runs)
            << std::setw(6) << Mean(t.level, t.runs) << std::setw(6)
            << (endless ? Mean(t.wave, t.runs) : std::string("-")) << std::setw(6)
            << (endless ? Median(t.waves) : std::string("-")) << std::setw(5)
            << (endless ? std::to_string(t.maxWave) : std::string("-")) << std::setw(6) << Mean(t.base, t.fights, 2)
            << std::setw(6) << Mean(t.interest, t.fights, 2) << std::setw(7) << Mean(t.rewards, t.fights, 2)
            << std::setw(7) << Mean(t.streaks, t.fights, 2) << std::setw(6) << Mean(t.helps, t.runs, 2) << std::setw(6)
            << t.timeouts << std::setw(6) << t.stalls << std::setw(6) << (t.runs - t.finished) << '\n';
    }

    out << "\nFight win rate by place in the run (Endless: by wave; a chapter's final fight in its own row), with its\n"
           "95 % interval and the fights fought\n";
    for (const auto& [key, t] : tallies) {
        out << std::left << std::setw(10) << StrategyName(key.first) << shownMode(key.second) << '\n';
        for (const auto& [place, wf] : t.byPlace) {
            out << "  " << std::right << std::setw(5)
                << (place == kFinalPlace ? std::string("final") : std::to_string(place)) << ' '
                << Rate(wf.first, wf.second) << std::setw(7) << wf.second << '\n';
        }
    }

    out << "\nContent: share of runs that fielded a role of each cost tier, owned equipment of each level, any item\n";
    for (const auto& [key, t] : tallies) {
        out << std::left << std::setw(10) << StrategyName(key.first) << std::setw(10) << shownMode(key.second);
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
                    // The subscript adds a zero entry for a strategy that never played this mode;
                    // such a strategy is left out of the line, unlike one that played but never
                    // picked the name, which gets dashes.
                    const int runs = runsOf[mode][s];
                    if (runs == 0) continue;
                    const auto p = strategies.find(s);
                    out << "  " << StrategyName(s) << ' ';
                    if (p == strategies.end()) {
                        out << std::right << std::setw(19) << "-" << std::setw(20) << "-";
                        continue;
                    }
                    out << std::right << Rate(p->second.picked, runs) << ' '
                        << (shown == kBalanceEndless
                                ? std::string(13, ' ') + Mean(p->second.won, p->second.picked) + " w"
                                : Rate(p->second.won, p->second.picked));
                }
                out << '\n';
            }
        }
    }
    return out.str();
}

}  // namespace quillfen
