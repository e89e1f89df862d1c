// The layout pass over one UI tree: sizes are gathered bottom-up and set
// top-down, widths before heights, so a text wraps at the width its group
// just gave it. Canvas::UpdateCanvases runs it for every root canvas; code
// that needs sizes at once (a screen that measures right after filling a
// list) calls ForceRebuildLayoutImmediate.
#pragma once

namespace quillfen::engine {

class Node;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(Node& root);
};

}  // namespace quillfen::engine
