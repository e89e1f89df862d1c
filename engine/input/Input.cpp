/*
 * Collects input events as they are pushed and replays them in order when Deliver runs. Bad
 * positions, unusable text and fingers barred by the multi-touch setting are turned away at push
 * time, so whatever is queued gets delivered. Each pointer event is folded into the polled state
 * just before the receiver sees it, so a handler that polls finds the state as of its own event.
 * Everything lives in one static State without a lock, so pushes, polls and delivery belong on one
 * thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <exception>
#include <set>

#include "engine/core/FrameTasks.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace quillfen::engine {
namespace {

// Only the member that matches kind carries meaning; the others hold defaults.
struct Queued {
    enum class Kind { Pointer, Text, Key } kind;
    PointerEvent pointer;
    std::string text;
    EditKey key = EditKey::Submit;
};

struct State {
    std::deque<Queued> queue;
    PointerReceiver* receiver = nullptr;
    int taskId = 0;
    bool multiTouch = true;
    int primaryFinger = -2;  // the finger that counts while multi-touch is off; -2: none
    std::set<int> fingers;
    int stateFinger = -2;  // the finger whose position the state reports
    bool mouseHeld = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
    Vector2 position;
};
State& S() {
    static State s;
    return s;
}

// Keeps whole, valid UTF-8 sequences and drops every other byte.
std::string ValidUtf8(std::string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        const Utf8::Decoded step = Utf8::Decode(in, i);
        // Control characters are not text.
        if (step.wellFormed && step.codePoint >= 0x20) out.append(in.substr(i, step.length));
        // Broken input is stepped over by the same length, so Decode must report at least 1 or the
        // loop would not end.
        i += step.length;
    }
    return out;
}

void Apply(const PointerEvent& e) {
    State& s = S();
    const bool isMouse = e.pointerId == Input::kMousePointerId;
    if (!isMouse) {
        if (e.type == PointerEventType::Down) {
            s.fingers.insert(e.pointerId);
            // The first finger down owns the reported position until it lifts. With fingers 0 and
            // 1 down, lifting 0 does not hand over to 1: its moves change nothing here until some
            // finger goes down anew.
            if (s.stateFinger == -2) s.stateFinger = e.pointerId;
        }
        if (e.type == PointerEventType::Up) s.fingers.erase(e.pointerId);
    }
    // Worked out before stateFinger is cleared below, so the owning finger's Up still updates the
    // position and the release flags.
    const bool primary = isMouse || e.pointerId == s.stateFinger;
    if (!primary) return;
    if (!isMouse && e.type == PointerEventType::Up) s.stateFinger = -2;
    s.position = e.position;
    if (e.type == PointerEventType::Down) {
        s.mouseHeld = true;
        // A press and release delivered together set both frame flags and leave mouseHeld false,
        // so a quick tap shows in the flags but not in the held state.
        s.downThisFrame = true;
    } else if (e.type == PointerEventType::Up) {
        s.mouseHeld = false;
        s.upThisFrame = true;
    }
}

}  // namespace

void Input::PushMouseButton(bool down, Vector2 position) {
    PushPointer({down ? PointerEventType::Down : PointerEventType::Up, kMousePointerId, position});
}

void Input::PushMouseMove(Vector2 position) {
    PushPointer({PointerEventType::Move, kMousePointerId, position});
}

void Input::PushTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Negative ids are taken: -1 is the mouse and -2 marks "no finger" in State.
    if (fingerId < 0) {
        Log::Warning("input", "touch with a negative finger id ignored");
        return;
    }
    // Ended and Canceled both become Up, so receivers cannot tell a cancelled touch from a lifted
    // one.
    const PointerEventType type = phase == TouchPhase::Began   ? PointerEventType::Down
                                  : phase == TouchPhase::Moved ? PointerEventType::Move
                                                               : PointerEventType::Up;
    PushPointer({type, fingerId, position});
}

void Input::PushPointer(const PointerEvent& event) {
    if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) {
        Log::Warning("input", "pointer event with a position that is not a number ignored");
        return;
    }
    State& s = S();
    if (event.pointerId != kMousePointerId && !s.multiTouch) {
        // Only one finger at a time: the first one down, until it lifts.
        if (s.primaryFinger == -2 && event.type == PointerEventType::Down) s.primaryFinger = event.pointerId;
        // Also drops moves while no finger is primary. The primary's own Up passes this test
        // before the next line frees the place, so its release is still queued.
        if (event.pointerId != s.primaryFinger) return;
        if (event.type == PointerEventType::Up) s.primaryFinger = -2;
    }
    s.queue.push_back({Queued::Kind::Pointer, event, {}, EditKey::Submit});
}

void Input::PushText(std::string_view utf8) {
    // The cut at 1024 bytes comes before the filter, so a character split by it is dropped whole:
    // 1023 ASCII bytes and a two-byte letter leave the 1023.
    std::string text = ValidUtf8(utf8.substr(0, std::min<std::size_t>(utf8.size(), 1024)));
    if (text.empty()) return;
    S().queue.push_back({Queued::Kind::Text, {}, std::move(text), EditKey::Submit});
}

void Input::PushEditKey(EditKey key) {
    S().queue.push_back({Queued::Kind::Key, {}, {}, key});
}

void Input::SetReceiver(PointerReceiver* receiver) {
    S().receiver = receiver;
}

void Input::ClearReceiver(PointerReceiver* receiver) {
    if (S().receiver == receiver) S().receiver = nullptr;
}

PointerReceiver* Input::Receiver() {
    return S().receiver;
}

void Input::Deliver() {
    State& s = S();
    // Cleared on every delivery, even with nothing queued, so a press or release flag lasts until
    // the next one.
    s.downThisFrame = false;
    s.upThisFrame = false;
    // The loop walks its own copy, so events pushed by a handler wait for the next delivery and
    // cannot disturb the iteration.
    auto queue = std::move(s.queue);
    s.queue.clear();
    if (s.receiver) {
        try {
            s.receiver->BeginInputFrame();
        } catch (const std::exception& e) {
            Log::Error("input", std::string("input frame start threw: ") + e.what());
        }
    }
    for (const Queued& q : queue) {
        // Runs without a receiver too, which keeps the polled state current.
        if (q.kind == Queued::Kind::Pointer) Apply(q.pointer);
        PointerReceiver* r = s.receiver;  // a handler may replace the receiver
        if (!r) continue;
        try {
            switch (q.kind) {
                case Queued::Kind::Pointer:
                    r->OnPointerEvent(q.pointer);
                    break;
                case Queued::Kind::Text:
                    r->OnTextInput(q.text);
                    break;
                case Queued::Kind::Key:
                    r->OnEditKey(q.key);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error("input", std::string("input handler threw: ") + e.what());
        }
    }
}

void Input::InstallFrameTask() {
    // With two tasks, the second Deliver of a frame would wipe the press and release flags the
    // first had set.
    RemoveFrameTask();
    S().taskId = FrameTasks::Add(FramePhase::Input, [](const FrameContext&) { Deliver(); });
}

void Input::RemoveFrameTask() {
    if (S().taskId != 0) FrameTasks::Remove(S().taskId);
    S().taskId = 0;
}

std::size_t Input::Pending() {
    return S().queue.size();
}

Vector2 Input::MousePosition() {
    return S().position;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().mouseHeld;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().downThisFrame;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().upThisFrame;
}
int Input::TouchCount() {
    return static_cast<int>(S().fingers.size());
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().multiTouch = enabled;
}

void Input::Reset() {
    // Receiver and task id outlive the reset: without the id the installed task could no longer be
    // removed. The multi-touch setting does return to on.
    PointerReceiver* receiver = S().receiver;
    const int task = S().taskId;
    S() = State{};
    S().receiver = receiver;
    S().taskId = task;
}

}  // namespace quillfen::engine
