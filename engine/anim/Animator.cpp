/*
 * Keeps one clip clock for the playing state and, during a cross-fade, a second one for the state
 * faded to. Steps the inline Advance can't finish alone come to AdvanceWithEvents: Gather moves
 * the clocks and collects the events passed, which are sorted by time and sent through
 * DispatchEvent. Clocks and fade are settled before the first handler runs, so a handler's own
 * Play or CrossFade isn't overwritten afterwards. Nothing plays until SetController has been given
 * a controller.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

// The registry holds a plain pointer, so an animator freed without OnDestroy must still leave
// here, or Tick would follow a dead address. After OnDestroy this call finds no slot and returns.
Animator::~Animator() {
    AnimationSystem::Unregister(*this);
}

void Animator::Awake() {
    AnimationSystem::Register(*this);
}

void Animator::OnDestroy() {
    AnimationSystem::Unregister(*this);
}

// The copy starts the default state at time 0 with the controller's own parameter values; the
// playing state, a fade, changed floats and event handlers are not carried over. Registration is
// left to the copy's Awake.
std::shared_ptr<Component> Animator::Clone() const {
    auto copy = std::make_shared<Animator>();
    copy->speed_ = speed_;
    copy->advancedByOwner_ = advancedByOwner_;
    copy->SetController(controller_);
    return copy;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    fading_ = false;
    floats_.clear();
    // Shared by all animators. fetch_add returns the old value, so the first setting gets 1 and 0
    // stays free for "never set". Setting the same controller or null also takes a new number,
    // because clearing floats_ has already ended any pointer from FloatSlot.
    static std::atomic<std::uint64_t> lastSerial{0};
    controllerSerial_ = lastSerial.fetch_add(1, std::memory_order_relaxed) + 1;
    warnedParameters_.clear();
    current_ = {};
    next_ = {};
    if (!controller_) return;
    floats_ = controller_->Parameters();
    current_.state = &controller_->DefaultState();
}

const AnimationStateData* Animator::Find(std::string_view state, const char* what) const {
    if (!controller_) {
        Log::Warning("anim", std::string(what) + " \"" + std::string(state) + "\" on an animator without a controller");
        return nullptr;
    }
    const AnimationStateData* found = controller_->FindState(state);
    if (!found) {
        Log::Warning("anim",
                     std::string(what) + ": " + controller_->Source() + " has no state \"" + std::string(state) + "\"");
    }
    return found;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const AnimationStateData* found = Find(state, "Play");
    if (!found) return false;
    // On a 2-second clip, 0.5 starts at 1.0 s. 1.5 gives 3.0 s, which a looping clip keeps as
    // halfway through its second pass and any other cuts to 2.0. Negative, NaN and infinite values
    // start at 0.
    const double start = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * found->length : 0.0;
    current_ = {found, found->loop ? start : std::min(start, found->length), true};
    next_ = {};
    fading_ = false;
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f || !current_.state) return Play(state, 0.0f);
    const AnimationStateData* found = Find(state, "CrossFade");
    if (!found) return false;
    // Done after the lookup, so an unknown name leaves a running fade untouched. The old target
    // keeps its clip time; the state it was replacing stops at once and fires nothing more.
    if (fading_) current_ = next_;
    next_ = {found, 0.0, true};
    fading_ = true;
    fadeLength_ = seconds;
    fadeElapsed_ = 0.0;
    return true;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto it = floats_.find(name);
    if (it == floats_.end()) {
        // GetFloat shares this set, so a name warns once between the two until SetController
        // clears it.
        if (warnedParameters_.emplace(name).second) {
            Log::Warning("anim", "SetFloat: the controller declares no parameter \"" + std::string(name) + "\"");
        }
        return;
    }
    it->second = value;
}

float* Animator::FloatSlot(std::string_view name) {
    const auto it = floats_.find(name);
    return it == floats_.end() ? nullptr : &it->second;
}

float Animator::GetFloat(std::string_view name) const {
    const auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    if (warnedParameters_.emplace(name).second) {
        Log::Warning("anim", "GetFloat: the controller declares no parameter \"" + std::string(name) + "\"");
    }
    return 0.0f;
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::Warning("anim", "an animator speed must be a number >= 0; using 0");
        speed = 0.0f;
    }
    speed_ = speed;
}

AnimatorStateInfo Animator::Info(const Playing& playing) {
    AnimatorStateInfo info;
    if (!playing.state) return info;
    const AnimationStateData& s = *playing.state;
    info.name = s.name;
    info.length = static_cast<float>(s.length);
    info.loop = s.loop;
    info.speed = s.speed;
    info.normalizedTime = static_cast<float>(s.loop ? playing.time / s.length : std::min(1.0, playing.time / s.length));
    return info;
}

AnimatorStateInfo Animator::CurrentStateInfo() const {
    return Info(current_);
}

AnimatorStateInfo Animator::NextStateInfo() const {
    return fading_ ? Info(next_) : AnimatorStateInfo{};
}

int Animator::AddEventHandler(std::string name, Handler handler) {
    const int id = nextHandlerId_++;
    handlers_.push_back({id, std::move(name), std::move(handler)});
    return id;
}

void Animator::RemoveEventHandler(int id) {
    std::erase_if(handlers_, [id](const NamedHandler& h) { return h.id == id; });
}

void Animator::PendingList::SortByTime() {
    Pending* first = begin();
    if (size_ > 16) {
        std::stable_sort(first, end(), [](const Pending& a, const Pending& b) { return a.at < b.at; });
        return;
    }
    // Insertion: an event moves before another only if strictly earlier, so equal times keep
    // their order, as the stable sort kept it (the times are finite: no order is left to chance).
    for (std::size_t i = 1; i < size_; ++i) {
        // Copied out because the shift below overwrites its slot. With times 0.3, 0.1, 0.3 the 0.1
        // moves to the front and the last 0.3 stays behind the first.
        const Pending p = first[i];
        std::size_t j = i;
        for (; j > 0 && p.at < first[j - 1].at; --j) first[j] = first[j - 1];
        first[j] = p;
    }
}

void Animator::Gather(Playing& playing, double seconds, PendingList& out) {
    const AnimationStateData& s = *playing.state;
    const double rate = s.speed;
    const double t0 = playing.time;
    double t1 = t0 + seconds * rate;
    if (!s.loop) t1 = std::min(t1, s.length);
    const bool includeStart = playing.fresh;
    playing.fresh = false;
    playing.time = t1;
    // Most states (standing, walking) have no events: only their time moves.
    if (s.events.empty()) return;
    // The step excludes t0 and includes t1, so an event on the border of two steps fires once, in
    // the earlier one. A fresh state also takes events exactly at t0, even in a step of 0 seconds.
    auto passed = [&](double at) { return (at > t0 || (includeStart && at == t0)) && at <= t1; };
    // Turns clip time into step time, so events of two fading states with different speeds sort on
    // one scale: at speed 2, an event 0.4 s further into the clip is 0.2 s into the step.
    auto offset = [&](double at) { return rate > 0.0 ? (at - t0) / rate : 0.0; };
    if (!s.loop) {
        for (const AnimationEvent& e : s.events) {
            if (passed(e.time)) out.push_back({offset(e.time), &e, &s});
        }
        return;
    }
    // Pass k of a looping clip holds each event at time + k * length.
    for (double k = std::floor(t0 / s.length); k * s.length <= t1; k += 1.0) {
        // With length 1 and a move from 0.9 to 1.2, an event at 0.1 is not passed in pass 0 but
        // fires in pass 1, at 1.1.
        for (const AnimationEvent& e : s.events) {
            const double at = e.time + k * s.length;
            if (passed(at)) out.push_back({offset(at), &e, &s});
        }
    }
}

void Animator::AdvanceWithEvents(float seconds, BeforeEvents before, void* context) {
    const double step = static_cast<double>(seconds) * speed_;
    // A step passes no event or a few: they are gathered on the stack, without a heap vector.
    PendingList pending;
    if (fading_) {
        // The state faded from runs (and fires) only until the fade ends.
        Gather(current_, std::min(step, fadeLength_ - fadeElapsed_), pending);
        // With a 0.5 s fade at 0.4 and a step of 0.2, the old state moves 0.1 but the target the
        // full 0.2; the fade then ends and the target becomes current.
        Gather(next_, step, pending);
        fadeElapsed_ += step;
        if (fadeElapsed_ >= fadeLength_) {
            current_ = next_;
            next_ = {};
            fading_ = false;
        }
    } else {
        Gather(current_, step, pending);
    }
    if (pending.empty()) return;
    pending.SortByTime();
    if (before) before(context);
    // Handlers may change states or the controller; keep what was gathered alive.
    const auto controller = controller_;
    const auto self = shared_from_this();
    for (const Pending& p : pending) {
        if (IsDestroyed()) return;
        // Caught per event, so a handler that throws doesn't hold back later events. Exceptions
        // not derived from std::exception leave the loop.
        try {
            DispatchEvent(*p.event);
        } catch (const std::exception& e) {
            Log::Error("anim", "event \"" + p.event->name + "\" of state \"" + p.state->name + "\" on " +
                                   (NodePtr() ? NodePtr()->Path() : std::string("a detached animator")) + ": " +
                                   e.what());
        }
    }
}

bool Animator::SeenIsCurrent(const Node& node) const {
    if (seenNode_ != &node) return false;
    const auto& components = node.Components();
    if (components.size() != seen_.size()) return false;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        // Not expired: the component seen there still lives, so no other can have its address.
        if (components[i].get() != seen_[i].component || seen_[i].kept.expired()) return false;
    }
    return true;
}

void Animator::See(const Node& node) {
    seen_.clear();
    seenNode_ = &node;
    for (const auto& c : node.Components()) {
        // Components that are no receivers are listed too, because SeenIsCurrent compares size and
        // positions with the node's whole list. The weak pointer keeps none of them alive.
        seen_.push_back({c.get(), c, dynamic_cast<AnimationEventReceiver*>(c.get())});
    }
}

void Animator::DispatchEvent(const AnimationEvent& event) {
    bool handled = false;
    if (Node* node = NodePtr()) {
        // The receivers are found by dynamic_cast only when the node's components changed since
        // the last event; which of them take this one is decided now, as before: the receivers
        // as they are (a receiver may add or remove components), kept on the stack for the usual few.
        if (!SeenIsCurrent(*node)) See(*node);
        constexpr std::size_t kOnStack = 8;
        std::array<AnimationEventReceiver*, kOnStack> onStack{};
        std::vector<AnimationEventReceiver*> more;
        std::size_t count = 0;
        for (const SeenComponent& c : seen_) {
            if (!c.receiver || c.component->IsDestroyed()) continue;
            if (count < kOnStack) {
                onStack[count] = c.receiver;
            } else {
                more.push_back(c.receiver);
            }
            ++count;
        }
        for (std::size_t i = 0; i < count; ++i) {
            AnimationEventReceiver* receiver = i < kOnStack ? onStack[i] : more[i - kOnStack];
            if (receiver->OnAnimationEvent(event)) handled = true;
        }
    }
    const auto handlers = handlers_;  // a handler may add or remove handlers
    for (const NamedHandler& h : handlers) {
        // A handler removed by an earlier one still gets this event, and one added waits for the
        // next. An empty function is skipped and doesn't count as handling.
        if (h.name != event.name || !h.handler) continue;
        handled = true;
        h.handler(event);
    }
    // AdvanceWithEvents logs this; a direct caller of DispatchEvent receives the exception.
    if (!handled) {
        throw std::logic_error("animation event \"" + event.name + "\" has no handler on " +
                               (NodePtr() ? NodePtr()->Path() : std::string("a detached animator")));
    }
}

}  // namespace quillfen::engine
