// The error of a lazy walk over a graph (GetNodes, GetEdges) whose graph changed
// under it. Callers that change a graph while reading it collect first and change
// afterwards.
#pragma once

#include <stdexcept>

namespace quillfen {

inline void ThrowGraphModified() {
    throw std::logic_error("Collection was modified; enumeration operation may not execute");
}

}  // namespace quillfen
