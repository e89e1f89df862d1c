// ExploreMapNodeItem: the button of one node of the run's map on the explore
// map screen. Its icon and name tell the node's kind (fight, dialog, item or
// equipment trader, or a hidden event); its icon, size and opacity tell the
// node's state (plain, can be explored, explored, current). It shrinks while
// pressed when the node lies deeper than the current node, and a click asks
// the explore map system to move the run there; the system alone decides
// whether the move is allowed, and a click on a node it would refuse shows a
// tip that says why (been there, not joined to the current node, or not a
// starting node). The item decides nothing about its state: the
// map screen calls the state operations each time it shows the map.
//
// Made by the map screen from its hidden node template (one copy per node),
// placed, scaled to 1 and given its node by Setup; it lives as long as the
// screen. Keeps the node it shows; the map owns it.
//
// Template references: "iconImg" (the icon), "iconBtn" (the button, on the
// item's own node so the press reaches the item), "iconName" (the name label).
#pragma once

#include <memory>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class ExploreMapNode;
class ExploreMapSystem;

class ExploreMapNodeItem : public engine::Component,
                           public engine::PrefabBindable,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler {
public:
    static constexpr std::string_view ClassName = "ExploreMapNodeItem";
    static constexpr std::string_view CompleteIcon = "Explore/level_map_icon_complete03";
    static constexpr float PlainSize = 100.0f;
    static constexpr float MarkedSize = 128.0f;
    static constexpr float PlainAlpha = 0.5f;
    static constexpr float PressedScale = 0.9f;
    static constexpr float PressSeconds = 0.1f;

    // The icons and name of one kind of node.
    struct Kind {
        std::string_view normalIcon;
        std::string_view selectIcon;
        std::string_view nameKey;
    };
    // The kind the node shows, worked out again on every call: hidden first, then a
    // trader by its row's trader type, then the event type.
    static const Kind& KindOf(const ExploreMapNode& node);

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // Keeps the node, shows its kind's normal icon and its (hidden) name; size and
    // opacity stay as they are.
    void Setup(std::shared_ptr<const ExploreMapNode> node);
    // Plain: normal icon, no name, 100 x 100 at half opacity.
    void ResetIcon();
    // Can be moved to: select icon, name shown, 128 x 128, opaque.
    void SetCanExplore();
    // On the walked path: the complete icon, 128 x 128, opaque; the name as it was.
    void SetExplored();
    // The node the run stands on: the same look as explored.
    void SetCurrent();
    // Asks the explore map system to move the run to this node.
    void OnClickNode();
    // The text key of the tip for a node the system refuses to move to.
    static std::string_view RefusalKey(const ExploreMapSystem& system, const ExploreMapNode& node);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    const ExploreMapNode* Node() const { return node_.get(); }

    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Button> iconBtn;
    engine::ComponentRef<engine::Text> iconName;

private:
    ButtonBindings buttons_;
    void SetIcon(std::string_view path, float size, float alpha);
    void ScaleTo(float scale);

    std::shared_ptr<const ExploreMapNode> node_;
};

}  // namespace quillfen
