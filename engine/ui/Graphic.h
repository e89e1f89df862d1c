// Base of everything the UI draws: a colour, an optional material, whether it
// takes raycasts, and its rectangle (a RectTransform is added to the node when
// it has none, when it is first needed: adding it later than the graphic
// keeps a copied node from getting two). Image, Text and MeshGraphic derive from it and fill their part
// of a draw item. The graphic raycaster asks it whether a screen point hits it.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Material.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {

struct DrawItem;
class RectTransform;

class Graphic : public Component {
public:
    std::string_view TypeName() const override { return "Graphic"; }
    // Every graphic, of whatever type, keeps the graphics' slot and is counted in the canvases' walk: the
    // canvases find what they draw by them (final, so no graphic can leave the draw list by keeping another).
    int KeptSlot() const final { return UiNodeSlots::kGraphic; }
    unsigned CountedWalks() const final { return UiNodeSlots::CountedIn(UiNodeSlots::kDrawWalk); }

    Color GetColor() const { return color_; }
    void SetColor(Color c) {
        color_ = c;
        SetVerticesDirty();
    }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) {
        color_.a = a;
        SetVerticesDirty();
    }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    // Null draws with the default material.
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    RectTransform& GetRectTransform() const;
    // The screen point lies on this graphic's rectangle.
    virtual bool Raycast(Vector2 screenPoint) const;

    // Asks for a rebuild before the next drawing (mesh graphics rebuild their vertices then).
    void SetVerticesDirty() { verticesDirty_ = true; }

    // Fills the kind, sprite, text or mesh part; the draw list fills the geometry and colour.
    virtual void FillDrawItem(DrawItem& item) const;

    // The screen rectangle of the clipping masks above the node, if any.
    static std::optional<Rect> ClipRectAt(const Node& node);

protected:
    void CopyGraphicTo(Graphic& other) const;
    mutable bool verticesDirty_ = true;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
};

}  // namespace quillfen::engine
