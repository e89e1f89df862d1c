// Turns SDL's input events into the engine's input queue (engine/input):
// the left mouse button and mouse moves as the mouse pointer, fingers as
// touches with small ids (0, 1, ... the lowest free one when a finger goes
// down), typed text and the editing keys. SDL counts y downwards from the top
// of the window in window units; the engine wants drawing pixels counted
// upwards from the bottom, so positions are scaled and flipped here. Mouse
// events that SDL makes up from touches are dropped (the touch already
// counts). Owned by the window backend, which feeds it every polled event.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/math/Vector.h"

namespace quillfen::engine {

class SdlInput {
public:
    static constexpr int kMaxFingers = 10;

    // The window's size in window units and its drawing area in pixels.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // Queues the event's input; false when the event is no input this class handles.
    bool Handle(const SDL_Event& event);
    // A point of the window (window units, y down) in engine screen pixels (y up), at the pixel's centre.
    Vector2 WindowToScreen(int x, int y) const;
    // A touch point (0..1 over the window, y down) in engine screen pixels.
    Vector2 TouchToScreen(float x, float y) const;
    // Lifts every finger still down (the window lost focus).
    void ReleaseAll();

private:
    int windowWidth_ = 1, windowHeight_ = 1;
    int pixelWidth_ = 1, pixelHeight_ = 1;
    std::map<SDL_FingerID, int> fingers_;
    std::map<SDL_FingerID, Vector2> lastTouch_;
};

}  // namespace quillfen::engine
