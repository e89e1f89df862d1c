#include "engine/core/FrameTasks.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

struct Entry {
    int id;
    FramePhase phase;
    FrameTasks::Task task;
};

struct TaskState {
    std::vector<Entry> entries;
    int nextId = 1;
};

// Never destroyed: objects with static lifetime (a loader kept for the whole
// run) take their tasks back from their destructors at exit, which may come
// after this file's statics would have been torn down.
TaskState& State() {
    static TaskState* state = new TaskState();
    return *state;
}

}  // namespace

int FrameTasks::Add(FramePhase phase, Task task) {
    TaskState& s = State();
    const int id = s.nextId++;
    s.entries.push_back({id, phase, std::move(task)});
    return id;
}

void FrameTasks::Remove(int id) {
    std::erase_if(State().entries, [id](const Entry& e) { return e.id == id; });
}

void FrameTasks::Run(FramePhase phase, const FrameContext& context) {
    // A task may add or remove tasks; walk a snapshot of this phase's tasks.
    // Most phases of most frames have none, and then nothing is copied.
    const std::vector<Entry>& entries = State().entries;
    std::size_t count = 0;
    for (const Entry& e : entries) count += e.phase == phase ? 1 : 0;
    if (count == 0) return;
    std::vector<Entry> snapshot;
    snapshot.reserve(count);
    for (const Entry& e : entries) {
        if (e.phase == phase) snapshot.push_back(e);
    }
    for (const Entry& e : snapshot) {
        try {
            e.task(context);
        } catch (const std::exception& ex) {
            Log::Error("engine", std::string("frame task threw: ") + ex.what());
        }
    }
}

void FrameTasks::Clear() { State().entries.clear(); }

}  // namespace quillfen::engine
