// The input queue and pointer state. Backends push mouse, touch and text
// input at any time; the queue is delivered once per frame in the Input
// phase of FrameTasks (InstallFrameTask), in order, to the registered
// receiver (the UI event system), and the per-frame state (pointer
// position, button went down / up this frame, touches) is updated as it goes.
// With multi-touch off (the game's setting) only the first finger counts
// until it lifts. Static, like the backends that feed it.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/PointerEvent.h"
#include "engine/input/PointerReceiver.h"

namespace quillfen::engine {

class Input {
public:
    static constexpr int kMousePointerId = -1;

    // --- backends ---
    static void PushMouseButton(bool down, Vector2 position);
    static void PushMouseMove(Vector2 position);
    static void PushTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void PushPointer(const PointerEvent& event);
    // Invalid UTF-8 is dropped byte by byte; a single push is capped at 1024 bytes.
    static void PushText(std::string_view utf8);
    static void PushEditKey(EditKey key);

    // --- delivery ---
    static void SetReceiver(PointerReceiver* receiver);
    // Clears the receiver only when it is `receiver` (a receiver going away).
    static void ClearReceiver(PointerReceiver* receiver);
    static PointerReceiver* Receiver();
    // Delivers everything queued; the Input-phase task calls it.
    static void Deliver();
    // Adds the Input-phase task (replacing an earlier one, so calling it again is safe).
    static void InstallFrameTask();
    static void RemoveFrameTask();
    static std::size_t Pending();

    // --- state, as of the last delivery ---
    // The primary pointer: the mouse, or the first finger down.
    static Vector2 MousePosition();
    // Test seam: the input tests read the held button, its release and the finger count.
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static int TouchCount();

    static bool GetMouseButtonDown(int button = 0);
    static void SetMultiTouchEnabled(bool enabled);
    // Forgets queue and state (tests).
    static void Reset();
};

}  // namespace quillfen::engine
