/*
 * Keeps one process-wide list of passes sorted by order, and runs a copy of it into the painter it
 * is given. Ids count up from 1 and are not reused, so an old id cannot remove a newer pass.
 */
#include "engine/render/WorldPasses.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

struct Entry {
    int id;
    int order;
    WorldPasses::Pass pass;
};
struct State {
    std::vector<Entry> passes;
    int nextId = 1;
};
State& S() {
    static State s;
    return s;
}

}  // namespace

int WorldPasses::Add(Pass pass, int order) {
    State& s = S();
    const int id = s.nextId++;
    // An empty pass still uses up an id, but nothing is stored under it, so removing that id does
    // nothing.
    if (!pass) return id;
    // Keep the list sorted: after every pass of a lower or equal order.
    auto at =
        std::upper_bound(s.passes.begin(), s.passes.end(), order, [](int o, const Entry& e) { return o < e.order; });
    s.passes.insert(at, Entry{id, order, std::move(pass)});
    return id;
}

void WorldPasses::Remove(int id) {
    auto& passes = S().passes;
    std::erase_if(passes, [id](const Entry& e) { return e.id == id; });
}

void WorldPasses::Clear() {
    S().passes.clear();
}

bool WorldPasses::Empty() {
    return S().passes.empty();
}

void WorldPasses::Run(WorldPainter& painter) {
    // A pass may add or remove passes: walk a snapshot.
    const std::vector<Entry> snapshot = S().passes;
    // The copy holds the callables too, so a pass may remove itself while running. One removed
    // midway still runs this time, and one added waits for the next Run.
    for (const Entry& e : snapshot) {
        try {
            e.pass(painter);
        } catch (const std::exception& ex) {
            Log::Error("render", "world pass " + std::to_string(e.id) + " threw: " + ex.what());
        } catch (...) {
            Log::Error("render", "world pass " + std::to_string(e.id) + " threw");
        }
    }
}

}  // namespace quillfen::engine
