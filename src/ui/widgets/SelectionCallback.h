// SelectionCallback: the click callback that item and role views hand to
// their owners: (the clicked view's node, the payload the owner attached, of
// the view's own payload type) -> whether the click was handled.
#pragma once

#include <functional>

namespace quillfen {

namespace engine {
class Node;
}

template <class Payload>
using SelectionCallback = std::function<bool(engine::Node* item, const Payload& extraInfo)>;

}  // namespace quillfen
