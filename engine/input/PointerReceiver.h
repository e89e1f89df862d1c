// What the input queue delivers to in the Input phase: the UI event system
// implements it and registers itself. Calls come in the order the backend
// pushed them, after one BeginInputFrame per frame.
#pragma once

#include <string_view>

#include "engine/input/PointerEvent.h"

namespace quillfen::engine {

class PointerReceiver {
public:
    virtual ~PointerReceiver() = default;
    virtual void BeginInputFrame() {}
    virtual void OnPointerEvent(const PointerEvent& event) = 0;
    virtual void OnTextInput(std::string_view /*utf8*/) {}
    virtual void OnEditKey(EditKey /*key*/) {}
};

}  // namespace quillfen::engine
