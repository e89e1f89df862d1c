// quillfen-balance: whole runs of the game played headless, for judging the shipped tables.
//
//   quillfen-balance play --bundles DIR [--data DIR] [--work DIR] --from A --to B
//                         [--modes Chapter_1,...,Endless] [--strategies idle,greedy,builder,newplayer]
//                         [--max-wave N]
//     plays seeds A to B-1 of every mode and strategy and prints one "run" line per run;
//   quillfen-balance table [--require-idle-loss] [--require-builder-final] FILE...
//     reads the run lines of the files and prints the table (the same lines give the same table);
//     with --require-idle-loss it exits 1 when a run did not reach its end, an "idle" run won a chapter's
//     final fight, or a fight ran to the time limit with a player and an enemy melee role on diagonal cells
//     out of reach for its last 5 s (a stall); with --require-builder-final, when "builder" won the final fight in fewer
//     than a third of its Chapter_1 runs. These hold on any seeds, so a check over a few dozen fixed seeds
//     fails on a real change and not on the seeds.
// With QUILLFEN_BALANCE_TRACE set, `play` also writes every shop round and fight of every run to stderr.
// Exits 2 on wrong use.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/BalanceRun.h"

namespace {

int Usage() {
    std::cerr << "usage: quillfen-balance play --bundles DIR [--data DIR] [--work DIR] --from A --to B "
                 "[--modes LIST] [--strategies LIST] [--max-wave N]\n"
                 "       quillfen-balance table [--require-idle-loss] [--require-builder-final] FILE...\n";
    return 2;
}

std::vector<std::string> List(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

bool ToInt(const std::string& text, long long& value) {
    try {
        std::size_t used = 0;
        value = std::stoll(text, &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

int Play(int argc, char** argv) {
    std::filesystem::path bundles, data;
    std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("quillfen-balance-" + std::to_string(::getpid()));
    long long from = -1, to = -1, maxWave = 40;
    std::vector<std::string> modes = {"Chapter_1", "Chapter_2", "Chapter_3", "Endless"};
    std::vector<std::string> strategies = {"idle", "greedy", "builder", "newplayer"};
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--bundles") {
            bundles = value;
        } else if (arg == "--data") {
            data = value;
        } else if (arg == "--work") {
            work = value;
        } else if (arg == "--from") {
            if (!ToInt(value, from)) return Usage();
        } else if (arg == "--to") {
            if (!ToInt(value, to)) return Usage();
        } else if (arg == "--max-wave") {
            if (!ToInt(value, maxWave) || maxWave < 1) return Usage();
        } else if (arg == "--modes") {
            modes = List(value);
        } else if (arg == "--strategies") {
            strategies = List(value);
        } else {
            return Usage();
        }
    }
    if (from < 0 || to < from || (bundles.empty() && data.empty()) || modes.empty()) return Usage();
    std::vector<quillfen::BalanceStrategy> kinds;
    for (const std::string& name : strategies) {
        quillfen::BalanceStrategy kind{};
        if (!quillfen::ParseBalanceStrategy(name, kind)) {
            std::cerr << "quillfen-balance: unknown strategy '" << name << "'\n";
            return 2;
        }
        kinds.push_back(kind);
    }
    // The game logs freely while it plays; the runs' lines are the output.
    quillfen::engine::Log::SetStderrEnabled(false);
    quillfen::BalanceRunner runner(bundles, data, work);
    if (!runner.Error().empty()) {
        std::cerr << "quillfen-balance: " << runner.Error() << '\n';
        return 1;
    }
    for (long long seed = from; seed < to; ++seed) {
        for (const std::string& mode : modes) {
            for (const quillfen::BalanceStrategy kind : kinds) {
                std::cout << runner.Play(mode, kind, seed, static_cast<int>(maxWave)).ToLine() << '\n' << std::flush;
            }
        }
    }
    return 0;
}

int Table(int argc, char** argv) {
    bool requireIdleLoss = false;
    bool requireBuilderFinal = false;
    std::vector<quillfen::BalanceRunResult> results;
    int files = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--require-idle-loss") {
            requireIdleLoss = true;
            continue;
        }
        if (arg == "--require-builder-final") {
            requireBuilderFinal = true;
            continue;
        }
        std::ifstream in(arg);
        if (!in) {
            std::cerr << "quillfen-balance: cannot read " << arg << '\n';
            return 2;
        }
        ++files;
        std::string line;
        while (std::getline(in, line)) {
            quillfen::BalanceRunResult result;
            if (quillfen::BalanceRunResult::Parse(line, result)) results.push_back(std::move(result));
        }
    }
    if (files == 0) return Usage();
    std::cout << quillfen::BalanceTable(results);
    if (results.empty()) {
        std::cerr << "quillfen-balance: no runs were read\n";
        return 1;
    }
    // Every failed check is told, not only the first: one look at a failing run shows all that broke.
    const std::vector<std::string> failures =
        quillfen::BalanceCheckFailures(results, requireIdleLoss, requireBuilderFinal);
    for (const std::string& failure : failures) std::cerr << "quillfen-balance: " << failure << '\n';
    return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "play") return Play(argc, argv);
    if (command == "table") return Table(argc, argv);
    return Usage();
}
