/*
 * Feeds Input from SDL events through one switch, converting positions with the sizes last given
 * to SetSizes. A finger keeps its slot in fingers_ from its down event until its up event or
 * ReleaseAll, and lastTouch_ gains and loses entries together with it. Motion and up events of a
 * finger without a slot are swallowed.
 */
#include "engine/backend_sdl/SdlInput.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/input/Input.h"

namespace quillfen::engine {

void SdlInput::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // At least 1, as WindowToScreen divides by the window's sides.
    windowWidth_ = std::max(1, windowWidth);
    windowHeight_ = std::max(1, windowHeight);
    pixelWidth_ = std::max(1, pixelWidth);
    pixelHeight_ = std::max(1, pixelHeight);
}

// With a window of 800 x 600 over 1600 x 1200 pixels, the point (0, 0) becomes (1, 1199): half a
// window unit is one pixel here.
Vector2 SdlInput::WindowToScreen(int x, int y) const {
    const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth_);
    const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight_);
    return {(static_cast<float>(x) + 0.5f) * sx,
            static_cast<float>(pixelHeight_) - (static_cast<float>(y) + 0.5f) * sy};
}

Vector2 SdlInput::TouchToScreen(float x, float y) const {
    // std::clamp lets NaN through, so it is replaced first; infinities become 0 as well, not the
    // nearer edge.
    if (!std::isfinite(x)) x = 0.0f;
    if (!std::isfinite(y)) y = 0.0f;
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    return {x * static_cast<float>(pixelWidth_), (1.0f - y) * static_cast<float>(pixelHeight_)};
}

bool SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons queue nothing but still count as handled.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
            Input::PushMouseButton(event.type == SDL_MOUSEBUTTONDOWN, WindowToScreen(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::PushMouseMove(WindowToScreen(event.motion.x, event.motion.y));
            return true;
        case SDL_FINGERDOWN: {
            if (fingers_.count(event.tfinger.fingerId) != 0) return true;
            std::set<int> used;
            for (const auto& [id, slot] : fingers_) used.insert(slot);
            // With slots 0 and 2 taken, the new finger gets 1.
            int slot = 0;
            while (used.count(slot) != 0) ++slot;
            // A finger beyond the limit is never entered in fingers_, so its later motion and up
            // events are dropped too.
            if (slot >= kMaxFingers) return true;
            fingers_[event.tfinger.fingerId] = slot;
            const Vector2 p = TouchToScreen(event.tfinger.x, event.tfinger.y);
            lastTouch_[event.tfinger.fingerId] = p;
            Input::PushTouch(slot, TouchPhase::Began, p);
            return true;
        }
        case SDL_FINGERMOTION: {
            const auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end()) return true;
            const Vector2 p = TouchToScreen(event.tfinger.x, event.tfinger.y);
            lastTouch_[event.tfinger.fingerId] = p;
            Input::PushTouch(it->second, TouchPhase::Moved, p);
            return true;
        }
        case SDL_FINGERUP: {
            const auto it = fingers_.find(event.tfinger.fingerId);
            if (it == fingers_.end()) return true;
            // Pushed before the erase, which invalidates the iterator and frees the slot for the
            // next finger.
            Input::PushTouch(it->second, TouchPhase::Ended, TouchToScreen(event.tfinger.x, event.tfinger.y));
            fingers_.erase(it);
            lastTouch_.erase(event.tfinger.fingerId);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::PushText(event.text.text);
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    Input::PushEditKey(EditKey::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Input::PushEditKey(EditKey::Submit);
                    break;
                case SDLK_ESCAPE:
                    Input::PushEditKey(EditKey::Cancel);
                    break;
                default:
                    break;
            }
            return true;
        default:
            return false;
    }
}

void SdlInput::ReleaseAll() {
    // Canceled, not Ended, at the last known position, since no event brings a new one. Both maps
    // are filled together, so the lookup finds an entry.
    for (const auto& [id, slot] : fingers_) Input::PushTouch(slot, TouchPhase::Canceled, lastTouch_[id]);
    fingers_.clear();
    lastTouch_.clear();
}

}  // namespace quillfen::engine
