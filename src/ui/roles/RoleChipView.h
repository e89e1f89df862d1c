// RoleChipView: a card reward of a role: the icon of the role's first form and
// "x" with the count. The explore and endless result screens show one per role
// whose cards were won.
//
// Template references: "frameImg", "iconImg", "countTxt".
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillfen {

class RoleChipView : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleChipView";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    // Copies of a chip template (the result screens make one per role) point at their own widgets.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // The row "<base id>_1"; without one the icon is left empty (logged) and the count still shows.
    void Setup(std::string_view roleBaseId, std::int32_t count);

    engine::ComponentRef<engine::Image> frameImg;
    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Text> countTxt;
};

}  // namespace quillfen
