// RoleDetailSkillItem: one icon entry of a role's active skill or of one of
// its fates (a fate entry also shows the fate's name when its template has a
// name text). A tap plays the open sound and shows the shared skill tooltip
// for the row at the entry's anchor (detailPoint), which the owning panel
// sets. The role growth screen's skill panel and the battle's role detail
// panel both use it. The Button on its node calls OnClickItem.
//
// Template references: "iconImg"; optional "nameTxt".
#pragma once

#include <string_view>
#include <variant>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class FateCfg;
class SkillCfg;

class RoleDetailSkillItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDetailSkillItem";
    using Row = std::variant<std::monostate, const SkillCfg*, const FateCfg*>;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;

    // The name text is never written for a skill.
    void Setup(const SkillCfg& skill);
    void Setup(const FateCfg& fate);
    // No row: the icon is cleared and a tap opens nothing.
    void Clear();
    void OnClickItem();

    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Text> nameTxt;
    // Where the tooltip opens; the owning panel sets it after each Setup.
    engine::NodeHandle detailPoint;

private:
    ButtonBindings buttons_;
    void ShowIcon(std::string_view path);

    Row m_curCfg;
};

}  // namespace quillfen
