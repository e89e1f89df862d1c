// SelectionCallback: the click callback that item and role views hand to
// their owners: (the clicked view's node, the payload the owner attached:
// an equipment item, a reward entry, a role) -> whether the click was handled.
#pragma once

#include <any>
#include <functional>

namespace quillfen {

namespace engine {
class Node;
}

using SelectionCallback = std::function<bool(engine::Node* item, const std::any& extraInfo)>;

}  // namespace quillfen
