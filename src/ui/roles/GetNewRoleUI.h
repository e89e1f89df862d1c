// GetNewRoleUI: greets each role the player gains for the first time: the
// title and the role's name slide and fade in, the radar chart fades in and
// the role's model stands at the model point, turned by dragging, with the
// role's picture on the model's panel (the lobby draws no models). OK shows the
// next role waiting on the role collection's stack of new roles (the most
// recently gained first), or closes the screen when none waits. The role
// collection opens it (through the lobby's screen services) and calls Setup.
//
// Template references: "titleTxt", "nameTxt", "radarGroup" (CanvasGroup),
// "raderView", "modelRotatiionView", "modelPoint", "rolePortrait" (Image), "okBtn".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class ModelRotationView;
class RadarView;
class RoleCfg;

class GetNewRoleUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "GetNewRoleUI";
    static constexpr float kShowSeconds = 0.4f;
    static constexpr engine::Vector3 kTitleStart{-690.0f, 336.0f, -1500.0f};
    static constexpr engine::Vector3 kNameStart{-270.0f, 172.0f, -1500.0f};
    static constexpr float kTitleEndX = -587.0f;
    static constexpr float kNameEndX = -380.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    // Shows the role of the base id; called once per opening by the role collection.
    void Setup(const std::string& roleId);
    void OnClickOk();

    const RoleCfg* Role() const { return role_; }
    engine::Node* Model() const { return model_.Get(); }

    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::CanvasGroup> radarGroup;
    engine::ComponentRef<RadarView> raderView;
    engine::ComponentRef<ModelRotationView> modelRotatiionView;
    engine::NodeHandle modelPoint;
    engine::ComponentRef<engine::Image> rolePortrait;
    engine::ComponentRef<engine::Button> okBtn;

private:
    ButtonBindings buttons_;
    void ShowRole(const std::string& roleId);
    // One model of the role on show at the model point (the previous one goes first), bound to the drag area,
    // on the UI layer, with the role's picture over its place.
    void LoadModel();
    // Puts the model and its descendants on the UI layer.
    void SetLayerRecursive(engine::Node& model) const;

    const RoleCfg* role_ = nullptr;
    engine::NodeHandle model_;
    engine::Color titleColor_{};
    engine::Color nameColor_{};
    std::vector<engine::Tween> showTweens_;
};

}  // namespace quillfen
