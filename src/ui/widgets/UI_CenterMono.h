// UI_CenterMono: a scene's central UI object, reached through the class-wide
// Instance: its own rectangle, node transforms by index and a list of objects
// kept with it. The last one to wake is Instance (an earlier one stays alive
// and is not told); its object survives scene loads.
//
// Template references: "List" and "Nodes" (lists of nodes).
#pragma once

#include <string_view>
#include <vector>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {

class UI_CenterMono : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "UI_CenterMono";

    using engine::Component::GetNode;
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void OnDestroy() override;

    // The instance that woke last, or null (also once that one is destroyed).
    static UI_CenterMono* Instance();
    // Nodes[index]; an index outside throws std::out_of_range.
    engine::Node* GetNode(int index) const;
    engine::RectTransform* Rect() const { return rect_.Get(); }

    std::vector<engine::NodeHandle> List;
    std::vector<engine::NodeHandle> Nodes;

private:
    engine::ComponentRef<engine::RectTransform> rect_;
};

}  // namespace quillfen
