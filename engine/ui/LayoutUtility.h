// Reads the combined layout sizes of a node from all its ILayoutElement
// components: the highest priority that has an opinion wins, equal
// priorities take the largest value; preferred is never below min.
#pragma once

namespace quillfen::engine {

class Node;

class LayoutUtility {
public:
    static float GetMinSize(const Node& node, int axis);
    static float GetPreferredSize(const Node& node, int axis);
    static float GetFlexibleSize(const Node& node, int axis);
    // Active, with a RectTransform, and not marked to ignore layout.
    static bool TakesPartInLayout(const Node& node);
};

}  // namespace quillfen::engine
