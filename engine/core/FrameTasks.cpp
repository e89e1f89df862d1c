#include "engine/core/FrameTasks.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

struct Entry {
    int id;
    FrameTasks::Task task;
};

constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Render) + 1;

// Each phase's tasks as a list that is never changed once made: Add and Remove make a new
// list (they are rare), and Run walks the list it took at its start. So a task that adds or
// removes tasks does not change the walk (a task removed during it still runs this time, one
// added waits for the next run), and a frame's run copies no task.
using TaskList = std::vector<Entry>;

struct TaskState {
    std::array<std::shared_ptr<const TaskList>, kPhaseCount> phases;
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
    std::shared_ptr<const TaskList>& slot = s.phases[static_cast<std::size_t>(phase)];
    auto list = slot ? std::make_shared<TaskList>(*slot) : std::make_shared<TaskList>();
    list->push_back({id, std::move(task)});
    slot = std::move(list);
    return id;
}

void FrameTasks::Remove(int id) {
    for (std::shared_ptr<const TaskList>& slot : State().phases) {
        if (!slot) continue;
        const auto found = std::find_if(slot->begin(), slot->end(), [id](const Entry& e) { return e.id == id; });
        if (found == slot->end()) continue;
        auto list = std::make_shared<TaskList>(*slot);
        std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
        slot = list->empty() ? nullptr : std::shared_ptr<const TaskList>(std::move(list));
    }
}

void FrameTasks::Run(FramePhase phase, const FrameContext& context) {
    const auto index = static_cast<std::size_t>(phase);
    if (index >= kPhaseCount) return;
    // Held for the walk: a task may replace this phase's list.
    const std::shared_ptr<const TaskList> tasks = State().phases[index];
    if (!tasks) return;
    for (const Entry& e : *tasks) {
        try {
            e.task(context);
        } catch (const std::exception& ex) {
            Log::Error("engine", std::string("frame task threw: ") + ex.what());
        }
    }
}

void FrameTasks::Clear() {
    for (std::shared_ptr<const TaskList>& slot : State().phases) slot.reset();
}

}  // namespace quillfen::engine
