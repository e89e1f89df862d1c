// RoleView: one role as icon, optional name and stars, with the row its user
// attached (ExtraInfo) and its click callback (onClickEvent), which is handed
// that row; a user that needs anything else keeps it in its callback. The
// role growth screen, the dialog results that show or pick roles and the
// equipment role rows use it. The Button on its node calls OnClickItem.
//
// Template references: "iconImg", "nameTxt", "starsGroup".
#pragma once

#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/widgets/SelectionCallback.h"

namespace quillfen {

class RoleCfg;

class RoleView : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleView";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    // A copy points at its own icon, name and stars; payload and callback start empty.
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // Shows the row; the name only when asked (a hidden name keeps its old text).
    void Setup(const RoleCfg& cfg, bool showName);
    // Calls onClickEvent with this view's node and ExtraInfo; the answer is not used.
    void OnClickItem();

    const RoleCfg* ExtraInfo = nullptr;
    SelectionCallback<const RoleCfg*> onClickEvent;

    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::NodeHandle starsGroup;

private:
    ButtonBindings buttons_;
};

}  // namespace quillfen
