// Start-up: from spawning the game binary to the end of the first frame that shows the
// start screen, headless (`quillfen --until-start-screen`, which prints its line before
// any teardown: the time runs until the bench reads that line). The logo's waits pass
// on the headless engine's manual clock, so the figure is the wall time of the real
// start: loading the tables and bundles, the logo's frames, the start scene's root with
// its managers, and the start screen. The peer in the same run is spawning /bin/true
// (what any process start costs here). Counters: game_ms, true_ms, and the game's time
// over the 200 ms aim ("of_target", at most 1 is the aim).
// BM_StartInChineseAndEnglish: the same start in Chinese (whose font bundle is the
// largest the start reads and checks) and in English, side by side in each iteration,
// the first language alternating (Chinese first in even iterations, English first in
// odd ones). Counters: cn_ms, en_ms (means), their fastest and slowest, and Chinese's
// time over the 50 ms aim ("cn_of_target").
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTargetMs = 200.0;

constexpr double kLanguageTargetMs = 50.0;

// The game's settings and saves go to a folder of the bench's own, never the user's; the device's language is
// the caller's, else the bench's.
const std::vector<std::string>& GameEnvironment() {
    static const std::vector<std::string> env = [] {
        const std::filesystem::path home = std::filesystem::temp_directory_path() / "quillfen_startup_bench";
        std::filesystem::create_directories(home);
        std::vector<std::string> vars;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string var = *e;
            if (var.rfind("XDG_CONFIG_HOME=", 0) != 0 && var.rfind("XDG_DATA_HOME=", 0) != 0) vars.push_back(var);
        }
        vars.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
        vars.push_back("XDG_DATA_HOME=" + (home / "data").string());
        return vars;
    }();
    return env;
}

// Spawns the program with its output on a pipe; answers the seconds until its first
// line arrived (or it ended), and that line. -1 when it could not be spawned.
double TimeToFirstLine(const std::vector<std::string>& args, std::string& line,
                       const std::vector<std::string>& extraEnvironment = {}) {
    int out[2];
    if (pipe(out) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& v : extraEnvironment) envp.push_back(const_cast<char*>(v.c_str()));
    for (const std::string& v : GameEnvironment()) envp.push_back(const_cast<char*>(v.c_str()));
    envp.push_back(nullptr);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1.0;
    }
    line.clear();
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    // The rest of its output, then its end (its teardown is not timed).
    char rest[256];
    while (read(out[0], rest, sizeof rest) > 0) {
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

void BM_StartToStartScreen(benchmark::State& state) {
    const std::vector<std::string> game = {QUILLFEN_GAME_BINARY, "--until-start-screen"};
    const std::vector<std::string> peer = {"/bin/true"};
    double gameSeconds = 0.0;
    double peerSeconds = 0.0;
    std::string line;
    for (auto _ : state) {
        const double g = TimeToFirstLine(game, line);
        if (g < 0.0 || line.rfind("start screen shown", 0) != 0) {
            state.SkipWithError(("the game did not show its start screen: " + line).c_str());
            return;
        }
        std::string ignored;
        const double p = TimeToFirstLine(peer, ignored);
        gameSeconds += g;
        peerSeconds += p;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["game_ms"] = gameSeconds * 1e3 / runs;
    state.counters["true_ms"] = peerSeconds * 1e3 / runs;
    state.counters["of_target"] = gameSeconds * 1e3 / runs / kTargetMs;
    state.SetLabel(line);
}
BENCHMARK(BM_StartToStartScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartInChineseAndEnglish(benchmark::State& state) {
    const std::vector<std::string> game = {QUILLFEN_GAME_BINARY, "--until-start-screen"};
    // LC_ALL stands before the rest of the environment, so it is the one the game reads.
    const std::vector<std::string> languages[] = {{"LC_ALL=zh_CN.UTF-8"}, {"LC_ALL=en_US.UTF-8"}};
    struct Times {
        double sum = 0.0;
        double fastest = 1e9;
        double slowest = 0.0;
    } times[2];
    long iteration = 0;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const int language = (k + iteration) % 2;
            std::string line;
            const double ms = TimeToFirstLine(game, line, languages[language]) * 1e3;
            if (ms < 0.0 || line.rfind("start screen shown", 0) != 0) {
                state.SkipWithError(("the game did not show its start screen: " + line).c_str());
                return;
            }
            Times& t = times[language];
            t.sum += ms;
            t.fastest = std::min(t.fastest, ms);
            t.slowest = std::max(t.slowest, ms);
        }
        ++iteration;
    }
    const double runs = static_cast<double>(state.iterations());
    const char* const names[] = {"cn", "en"};
    for (int language = 0; language < 2; ++language) {
        const std::string name = names[language];
        state.counters[name + "_ms"] = times[language].sum / runs;
        state.counters[name + "_fastest_ms"] = times[language].fastest;
        state.counters[name + "_slowest_ms"] = times[language].slowest;
    }
    state.counters["cn_of_target"] = times[0].sum / runs / kLanguageTargetMs;
}
BENCHMARK(BM_StartInChineseAndEnglish)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
