// RoleStarView: a role's icon and one star instance per star level, made from
// a star template under the star list (whose layout arranges them). Set up
// once on a fresh view: stars are only ever added. The endless result screen
// shows one per role left on the board.
//
// Template references: "frameImg", "iconImg", "startList", "starTmpl".
#pragma once

#include <memory>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace quillfen {

class RoleStarView : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleStarView";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    // Copies of a view template (the endless result screen makes one per role) point at their own parts.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // The row of the id; an id without a row is logged and shows nothing.
    void Setup(std::string_view roleId);

    engine::ComponentRef<engine::Image> frameImg;
    engine::ComponentRef<engine::Image> iconImg;
    engine::NodeHandle startList;
    engine::NodeHandle starTmpl;
};

}  // namespace quillfen
