// NewerRewardItem: one reward of the new-player reward screen: its icon, its
// amount ("x" and the count for a role or an equipment, "+" and the count for
// a run resource), its description and, for a role, one star per star level.
// A copy of the screen's item template; the screen calls Setup once.
#pragma once

#include <memory>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillfen {

class NewerRewardCfg;

class NewerRewardItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "NewerRewardItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // A role or equipment row naming no row of its table shows only its amount (logged).
    void Setup(const NewerRewardCfg& row);

    engine::ComponentRef<engine::Image> image;
    engine::ComponentRef<engine::Text> numTxt;
    engine::ComponentRef<engine::Text> desc;
    engine::NodeHandle starContent;
    engine::NodeHandle starTmpl;

private:
    void AddStars(int count);
};

}  // namespace quillfen
