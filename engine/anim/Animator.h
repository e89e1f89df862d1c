// Plays the states of an animation controller on a model's node: Play,
// cross-fades over a fixed time, float parameters, a speed, and the events of
// the clips. The stand-in keeps time only (nothing is skinned), the same way
// with or without a window: the AnimationSystem advances every active
// Animator by the scaled frame time in the Animation phase.
//
// Events fire once per pass of their time: looping clips fire them on every
// loop, an event at the very end of a clip fires, and a long step fires all
// it passed in time order. During a cross-fade both states fire theirs.
// An event goes to the components of this node that are
// AnimationEventReceivers and to the handlers registered here by name; an
// event nobody handles is a programming error: Advance logs it and goes on
// with the next event, as it does for a handler that throws.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {

class AnimationEventReceiver;

struct AnimatorStateInfo {
    std::string name;             // empty when nothing plays
    float length = 0.0f;          // seconds
    float normalizedTime = 0.0f;  // passes played; a looping clip counts on past 1
    bool loop = false;
    float speed = 1.0f;
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator final : public Component {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    Animator() = default;
    ~Animator() override;
    std::string_view TypeName() const override { return "Animator"; }
    void Awake() override;
    void OnDestroy() override;
    std::shared_ptr<Component> Clone() const override;

    // Starts the controller's default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // Starts the state at once from a point of its clip (0 = its start); a
    // state that plays already starts again. Unknown names warn and change nothing.
    bool Play(std::string_view state, float normalizedTime = 0.0f);
    // Blends into the state from its start over `seconds` (a fixed time, not a
    // part of the clip). A fade that runs is cut short: its target becomes the state faded from.
    bool CrossFade(std::string_view state, float seconds);

    // Parameters are those the controller declares; others warn once and read 0.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Where a declared parameter's value is kept (null when the controller declares none, with no
    // warning): valid while ControllerSerial() stays the same, as only a new controller makes the
    // parameters again. Lets a caller that sets one parameter at every step find it once.
    float* FloatSlot(std::string_view name);
    // A number no other controller setting of any animator had (0 before the first).
    std::uint64_t ControllerSerial() const { return controllerSerial_; }

    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    AnimatorStateInfo CurrentStateInfo() const;
    // Test seam: the animation tests read the fade in progress; the game only plays states.
    // The state being faded to (empty when no fade runs).
    AnimatorStateInfo NextStateInfo() const;
    bool IsInTransition() const { return fading_; }

    // Test seam: the animation tests listen for clip events here; the game hears them through its receivers.
    int AddEventHandler(std::string name, Handler handler);
    void RemoveEventHandler(int id);

    // Called once in a step that fires events, before the first of them: the last moment
    // at which nothing an event handler may do has happened yet.
    using BeforeEvents = void (*)(void* context);

    // One step of `seconds` of game time, firing the events it passes (`before`, when
    // given, is called with `context` first; a step that fires nothing never calls it).
    // The step of a state without events and no fade (standing, walking: most steps of most
    // roles) is here, inline: it only moves the state's time, as Gather would move it.
    void Advance(float seconds, BeforeEvents before = nullptr, void* context = nullptr) {
        if (!current_.state || !std::isfinite(seconds) || seconds < 0.0f) return;
        if (fading_ || !current_.state->events.empty()) {
            AdvanceWithEvents(seconds, before, context);
            return;
        }
        const double step = static_cast<double>(seconds) * speed_;
        const AnimationStateData& s = *current_.state;
        double t1 = current_.time + step * s.speed;
        if (!s.loop) t1 = std::min(t1, s.length);
        current_.fresh = false;
        current_.time = t1;
    }
    // An animator its owner advances (a battle role's, on the battle's logic step) is left alone by the
    // AnimationSystem, so it never advances twice in one frame.
    void SetAdvancedByOwner(bool byOwner) { advancedByOwner_ = byOwner; }
    bool IsAdvancedByOwner() const { return advancedByOwner_; }
    // Hands one event to this node's handlers; throws std::logic_error when none takes it.
    void DispatchEvent(const AnimationEvent& event);

private:
    friend class AnimationSystem;
    static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);

    struct Playing {
        const AnimationStateData* state = nullptr;
        double time = 0.0;  // seconds of clip time since the state started
        bool fresh = true;  // events exactly at the start time still fire
    };
    struct Pending {
        double at;  // seconds into this step
        const AnimationEvent* event;
        const AnimationStateData* state;
    };
    // The events one step passes, in the order gathered until SortByTime: the first few on the
    // stack (a step passes none or one or two), the rest on the heap.
    class PendingList {
    public:
        void push_back(const Pending& p) {
            if (heap_.empty() && size_ < kOnStack) {
                local_[size_++] = p;
                return;
            }
            if (heap_.empty()) heap_.assign(local_.begin(), local_.end());
            heap_.push_back(p);
            ++size_;
        }
        bool empty() const { return size_ == 0; }
        Pending* begin() { return heap_.empty() ? local_.data() : heap_.data(); }
        Pending* end() { return begin() + size_; }
        // Stable by time: events of one time keep the order they were gathered in.
        void SortByTime();

    private:
        static constexpr std::size_t kOnStack = 8;
        // Left unset: only the first size_ are ever read (zeroing them cost more than the step).
        std::array<Pending, kOnStack> local_;
        std::size_t size_ = 0;
        std::vector<Pending> heap_;
    };
    struct NamedHandler {
        int id;
        std::string name;
        Handler handler;
    };
    // A component of the node as the receivers were last found: its address, a weak
    // pointer that says whether it is still that component (while it has not expired
    // nothing else can be at the address), and its receiver side (null when it is none).
    struct SeenComponent {
        const Component* component;
        std::weak_ptr<const Component> kept;
        AnimationEventReceiver* receiver;
    };

    // Advance of a fading state or one with events: they are gathered, sorted and dispatched.
    void AdvanceWithEvents(float seconds, BeforeEvents before, void* context);
    static AnimatorStateInfo Info(const Playing& playing);
    static void Gather(Playing& playing, double seconds, PendingList& out);
    const AnimationStateData* Find(std::string_view state, const char* what) const;
    // Whether seen_ still lists the node's components as they are, one for one.
    bool SeenIsCurrent(const Node& node) const;
    void See(const Node& node);

    std::shared_ptr<const AnimatorController> controller_;
    Playing current_;
    Playing next_;
    bool fading_ = false;
    double fadeLength_ = 0.0;
    double fadeElapsed_ = 0.0;
    float speed_ = 1.0f;
    bool advancedByOwner_ = false;
    std::map<std::string, float, std::less<>> floats_;
    std::uint64_t controllerSerial_ = 0;
    mutable std::set<std::string, std::less<>> warnedParameters_;
    std::vector<NamedHandler> handlers_;
    int nextHandlerId_ = 1;
    // The node's components as the receivers were last found in them (every event of every
    // role looked for them by dynamic_cast): found again whenever the components change.
    std::vector<SeenComponent> seen_;
    const Node* seenNode_ = nullptr;
    // This animator's place in the AnimationSystem's list, while it is there.
    std::size_t registrySlot_ = kNotRegistered;
};

}  // namespace quillfen::engine
