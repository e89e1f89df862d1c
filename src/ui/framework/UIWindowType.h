// How a screen opens and closes: normal screens come and go silently, the
// others play the common sounds; full-screen ones hide what lies below them on
// their layer; the two modal ones get a backdrop and fade their frame.
// Set in each screen's template.
#pragma once

#include <cstdint>

namespace quillfen {

enum class UIWindowType : std::int32_t {
    TypeNormal = 0,
    TypeFullScreen = 1,
    TypeModel = 2,      // a click on the backdrop closes the screen
    TypeModelStay = 3,  // a click on the backdrop does nothing
};

inline bool IsModal(UIWindowType type) {
    return type == UIWindowType::TypeModel || type == UIWindowType::TypeModelStay;
}

}  // namespace quillfen
