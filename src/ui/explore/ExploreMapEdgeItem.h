// ExploreMapEdgeItem: the line the explore map screen draws between two linked
// map nodes. The screen copies its hidden edge template once per edge of the
// run's map, places the copy once with SetPosition and afterwards only changes
// its opacity: full for an edge on the walked path or leaving the current
// node, half otherwise. It reads no run state and takes no input.
//
// Each item draws with a material of its own (made from the template image's
// material name when the item is made), so every line carries its own
// "_Length": the line's length in steps of 20 units, for the line's pattern.
//
// Template references: "itemImg" (the line image; its pivot at its start, the
// left end, vertically centred, sharing the node items' anchor).
#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace quillfen {

class ExploreMapEdgeItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ExploreMapEdgeItem";
    static constexpr std::string_view LengthParameter = "_Length";
    // The line keeps clear of both node icons by this much.
    static constexpr float NodeGap = 70.0f;
    static constexpr float Thickness = 6.0f;
    static constexpr float LengthStep = 20.0f;
    static constexpr float PlainAlpha = 0.5f;
    static constexpr float MarkedAlpha = 1.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // Places, sizes and turns the line from the from-node's point to the to-node's (map
    // content coordinates). Points closer than twice the gap give no visible line.
    void SetPosition(engine::Vector3 from, engine::Vector3 to);
    void SetCanExplore();
    void SetExplored();
    void ResetIcon();

    // Test seam: the map screen tests read the line's ends.
    engine::Vector3 StartPos() const { return startPos_; }
    engine::Vector3 EndPos() const { return endPos_; }
    // Test seam: the map screen tests read the item's own material (null before its image is bound).
    const std::shared_ptr<engine::Material>& LineMaterial() const { return material_; }

    engine::ComponentRef<engine::Image> itemImg;

private:
    // Gives the bound image a material of this item's own, once.
    void TakeOwnMaterial();
    void SetAlpha(float alpha);

    std::shared_ptr<engine::Material> material_;
    engine::Vector3 startPos_{};
    engine::Vector3 endPos_{};
};

}  // namespace quillfen
