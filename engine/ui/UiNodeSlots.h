// The node's generic kept slots and counted walks that the UI toolkit takes, in one place so that no two of
// its types take the same one. A kept slot finds a node's first component of a type without a search (a
// rectangle is read many times a frame); a counted walk lets a walk of the UI trees pass by the subtrees
// that hold nothing for it (most of a screen has no layout group; the HUD's passive trees hold no graphic).
#pragma once

#include "engine/scene/Node.h"

namespace quillfen::engine::UiNodeSlots {

inline constexpr int kRectTransform = 0;
inline constexpr int kCanvas = 1;
inline constexpr int kCanvasGroup = 2;
inline constexpr int kRectMask = 3;
// Every graphic, whatever its type (an image, a text, a mesh): the canvases' walk finds a node's graphics by
// it, with no cast.
inline constexpr int kGraphic = 4;
static_assert(kGraphic < Node::kKeptSlots);

// The layout pass (LayoutRebuilder): the components it calls (a group or a fitter). An element whose sizes
// are only read (a text, a layout element) is not counted.
inline constexpr int kLayoutWalk = Node::kFirstCountedWalk;
// The canvases' walk for what they draw (Canvas::GraphicsInDrawOrder): every graphic.
inline constexpr int kDrawWalk = Node::kFirstCountedWalk + 1;
static_assert(kDrawWalk < Node::kWalks);

// The bit a component's CountedWalks gives for one of these walks.
constexpr unsigned CountedIn(int walk) {
    return 1u << (walk - Node::kFirstCountedWalk);
}

}  // namespace quillfen::engine::UiNodeSlots
