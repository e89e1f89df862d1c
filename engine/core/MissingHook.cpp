/*
 * Keeps one mutex-guarded list of reported names, which both silences repeats and answers
 * Reported.
 */
#include "engine/core/MissingHook.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

struct Reports {
    std::mutex mutex;
    std::vector<std::string> names;
};

Reports& State() {
    static Reports reports;
    return reports;
}

}  // namespace

void MissingHook::Report(std::string_view name) {
    Reports& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (std::find(state.names.begin(), state.names.end(), name) != state.names.end()) return;
        state.names.emplace_back(name);
    }
    // Logged after the lock is released: a log sink may then call Reported or Clear without
    // deadlocking on the mutex.
    Log::Error("Hooks", "nobody installed " + std::string(name));
}

std::vector<std::string> MissingHook::Reported() {
    Reports& state = State();
    std::lock_guard lock(state.mutex);
    return state.names;
}

void MissingHook::Clear() {
    Reports& state = State();
    std::lock_guard lock(state.mutex);
    // A name forgotten here is logged again at its next report.
    state.names.clear();
}

}  // namespace quillfen::engine
