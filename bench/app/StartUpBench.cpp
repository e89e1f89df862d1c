// Start-up: from spawning the game binary to the end of the first frame that shows the
// start screen, headless (`quillfen --until-start-screen`, which prints its line before
// any teardown: the time runs until the bench reads that line). The logo's waits pass
// on the headless engine's manual clock, so the figure is the wall time of the real
// start: loading the tables and bundles, the logo's frames, the start scene's root with
// its managers, and the start screen. The peer in the same run is spawning /bin/true
// (what any process start costs here). Counters: game_ms, true_ms, and the game's time
// over the 200 ms aim ("of_target", at most 1 is the aim).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// The game's settings and saves go to a folder of the bench's own, never the user's.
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
double TimeToFirstLine(const std::vector<std::string>& args, std::string& line) {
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

}  // namespace
