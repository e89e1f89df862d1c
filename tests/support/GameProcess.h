// The game binary run as a child process, the way a player starts it: in a
// folder of the test's (also its home and XDG folders), on SDL's dummy video
// driver unless told, its standard output and error read whole. The binary
// tests share it.
#pragma once

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quillfen::test {

// The game binary ctest built (QUILLFEN_BINARY_DIR/quillfen) into `binary`; else why a test cannot run it,
// for its skip.
inline std::string FindGameBinary(std::filesystem::path& binary) {
    const char* dir = std::getenv("QUILLFEN_BINARY_DIR");
    if (!dir) return "QUILLFEN_BINARY_DIR is not set (ctest sets it)";
    binary = std::filesystem::path(dir) / "quillfen";
    if (!std::filesystem::is_regular_file(binary)) return binary.string() + " is not built";
    return {};
}

struct GameRun {
    int status = 0;
    std::string output;  // stdout and stderr
};

// In a forked child before exec: when the tests run as root, the game starts without root's power to pass
// over a file's or folder's permissions (out of the bounding set, root's binary starts without them), as a
// player's game would. False when the system refuses.
inline bool DropPermissionOverride() {
    if (::geteuid() != 0) return true;
    return ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
           ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

// In a forked child: the game's folders and video driver set, then `beforeExec` (a limit, a dropped
// capability), then becomes `binary` with `args`. Never returns.
[[noreturn]] inline void ExecGameInFolder(const std::filesystem::path& binary, const std::vector<std::string>& args,
                                          const std::filesystem::path& folder, const char* videoDriver,
                                          const std::function<void()>& beforeExec) {
    if (::chdir(folder.c_str()) != 0) ::_exit(120);
    ::setenv("HOME", folder.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", videoDriver, 1);
    if (beforeExec) beforeExec();
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(121);
}

// Runs the game to its end as `ExecGameInFolder` starts it, and gives its exit status and output.
inline GameRun RunGameInFolder(const std::filesystem::path& binary, const std::vector<std::string>& args,
                               const std::filesystem::path& folder, const char* videoDriver = "dummy",
                               const std::function<void()>& beforeExec = {}) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return GameRun{-1, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ExecGameInFolder(binary, args, folder, videoDriver, beforeExec);
    }
    ::close(pipeFds[1]);
    GameRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, std::size_t(n));
    ::close(pipeFds[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

}  // namespace quillfen::test
