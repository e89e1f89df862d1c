// A canvas: the root of a tree of UI graphics that draws as one unit at its
// sorting order. A canvas with no canvas above it is a root canvas: an
// overlay over the whole screen, sized to the screen (through its scaler when
// it has one). A nested canvas draws with the canvas above it unless it
// overrides the sorting, in which case it draws at its own order.
//
// Enabled canvases register themselves; the event system, the graphic
// raycaster and the draw list walk them. UpdateCanvases() runs the scalers,
// the layout pass and the rectangle positions; the input phase and the draw
// list call it, tests call it after building a tree.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {

class Graphic;
class RectTransform;

class Canvas final : public Component {
public:
    // Kept at hand on its node: every canvas asks the nodes above it for theirs each frame.
    static constexpr int kKeptSlot = UiNodeSlots::kCanvas;
    int KeptSlot() const override { return kKeptSlot; }
    Canvas() = default;
    // A free-standing node may be dropped without being destroyed: never leave a stale entry.
    ~Canvas() override;
    std::string_view TypeName() const override { return "Canvas"; }
    std::shared_ptr<Component> Clone() const override;
    void OnEnable() override;
    void OnDisable() override;

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // No enabled canvas above this one.
    bool IsRootCanvas() const;
    // Draws at its own order: a root canvas, or a nested one that overrides the sorting.
    bool IsSortingRoot() const { return IsRootCanvas() || overrideSorting_; }

    // Every enabled canvas active in the hierarchy, in no fixed order.
    static std::vector<Canvas*> ActiveCanvases();
    // Sorting-root canvases from the one drawn first (lowest order) to the one drawn last;
    // equal orders keep hierarchy order.
    static std::vector<Canvas*> SortingRootsInDrawOrder();

    struct GraphicEntry {
        Graphic* graphic;
        const Canvas* canvas;  // the sorting canvas it draws with
        int depth;             // position in the global draw order; higher draws on top
    };
    // Every active, enabled graphic in the order the backend draws them.
    static std::vector<GraphicEntry> GraphicsInDrawOrder();
    // A node the walk in draw order went through, and the place in the walk of the node above it (-1 at the
    // top of its scene). A node comes after the one above it; each sorting canvas's own chain up to the top
    // of its scene comes before the nodes below it.
    struct WalkedNode {
        const Node* node;
        int above;
    };
    // The same graphics into `graphics`, the nodes from the top of each one's scene down to it into `walked`
    // (a node shared by several is there once for each sorting canvas at most), and into `graphicAt` the
    // place in `walked` of each graphic's node, so that what lies above a graphic is read once for all of
    // the graphics below it. The vectors are cleared first.
    static void GraphicsInDrawOrder(std::vector<GraphicEntry>& graphics, std::vector<WalkedNode>& walked,
                                    std::vector<int>& graphicAt);

    // The canvases of the node and its descendants (active ones only unless asked), depth first.
    static std::vector<Canvas*> CanvasesInSubtree(const Node& root, bool includeInactive = false);
    // Gives `own` the order `value` and every other canvas of `canvases` the same shift, so nested
    // canvases keep their offsets from it (a screen moving up its layer takes its popups along).
    static void RebaseSortingOrders(Canvas& own, const std::vector<ComponentRef<Canvas>>& canvases, int value);

    // Scalers, layout and rectangle positions of every root canvas.
    static void UpdateCanvases();
    // Appends to `key` the sibling indices from the scene root down to the node: the hierarchy order key.
    static void AppendHierarchyKey(const Node& node, std::vector<int>& key);

private:
    void ApplyRootGeometry();
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace quillfen::engine
