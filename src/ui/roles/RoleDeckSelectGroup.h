// RoleDeckSelectGroup: the small panel the units screen shows over a tapped
// role cell while no deck is edited: the role's icon, name and cost, an info
// button (the role growth screen), and, when the role can be upgraded now,
// an upgrade button with its gem price (the role upgrade popup). It stays
// over its cell every frame, refreshes when the role's level rises and hides
// when its icon is tapped. A child of the units screen, not a screen.
//
// Both are screens of the lobby, as the units screen is: the panel opens them
// through the UI manager and fills them for its role itself.
//
// Template references: "frameImg", "iconImg", "nameTxt", "iconBtn",
// "infoBtn", "upgradeBtn", "coinTxt", "bgRect", "upgradeCostTxt".
#pragma once

#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class RoleCfg;
class RoleDeckRoleItem;
class RoleLevelRecord;
class RoleUpgradeCfg;

class RoleDeckSelectGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDeckSelectGroup";
    static constexpr float NormalBgHeight = 273.0f;
    static constexpr float UpgradeBgHeight = 333.0f;

    ~RoleDeckSelectGroup() override;
    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void Start() override;
    void LateUpdate(float deltaSeconds) override;
    void OnDestroy() override;

    void Setup(RoleDeckRoleItem& cell);
    void RefreshView();
    void OnClickIconBtn();
    void OnClickInfoBtn();
    void OnClickUpgradeBtn();

    const RoleCfg* GetRoleCfg() const { return roleCfg_; }
    // Test seam: the deck tests check the upgrade button shows.
    bool UpgradeShown() const;

    engine::ComponentRef<engine::Image> frameImg;
    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Button> iconBtn;
    engine::ComponentRef<engine::Button> infoBtn;
    engine::ComponentRef<engine::Button> upgradeBtn;
    engine::ComponentRef<engine::Text> coinTxt;
    engine::ComponentRef<engine::RectTransform> bgRect;
    engine::ComponentRef<engine::Text> upgradeCostTxt;

private:
    void BindButtons();
    void Listen();
    void StopListening();
    void OnRoleLevelUp(const std::string& key);
    void Follow();

    const RoleCfg* roleCfg_ = nullptr;
    const RoleUpgradeCfg* upgradeCfg_ = nullptr;
    std::shared_ptr<RoleLevelRecord> levelRecord_;
    engine::NodeHandle followTarget_;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
