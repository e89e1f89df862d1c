// LifeBarInfo: the floating bar over every role on the board: Health with a
// slower follow bar behind it, Power, marks every 1000 hit points, the stars
// and the cooldown of the active skill. The battle info layer shows one when a
// board slot spawns a role ("Prefab/UI/PlayerRoleBar" and
// "Prefab/UI/EnemyRoleBar" carry this one class). The bar starts full with the
// Power empty and then follows the role's change callbacks; it removes itself
// when the role dies, leaves the board or loses its scene object.
//
// Template references: "hpSlider", "followSlider", "powerGroup", "powerSlider",
// "divisionsGroup", "starGroup", "lifeBarImg", "cdGroup", "cdSlider".
// Properties: "colorAssistLifeBar" (sprite, may be empty), "normalLifeBar" (sprite).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRef.h"
#include "ui/battle/widgets/BattleInfoBase.h"

namespace quillfen {

class RoleEntity;
class SkillBase;

class LifeBarInfo : public BattleInfoBase {
public:
    static constexpr std::string_view ClassName = "LifeBarInfo";
    static constexpr std::string_view DivisionPath = "Prefab/UI/HpBar_Division";
    static constexpr float HealthPerMark = 1000.0f;
    static constexpr float MaxMarks = 20.0f;
    static constexpr float FollowWait = 0.2f;
    static constexpr float Lift = 80.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Start() override;
    ~LifeBarInfo() override;
    void OnDestroy() override;

    // `data` is the role.
    void Setup(engine::RectTransform* canvasRect, engine::Node* target, const HudPayload& data) override;
    void OnUpdate() override;
    void Remove() override;

    void RefreshStars();
    void OnHealthChanged(float value);
    void OnPowerChanged(float value);
    void OnColorAssistChanged();

    std::shared_ptr<RoleEntity> Role() const { return role.lock(); }
    // Test seam: the life bar tests read the division marks and whether the cooldown shows.
    const std::vector<engine::ComponentRef<engine::RectTransform>>& DivisionMarks() const { return divisionMarks; }
    bool ShowsCooldown() const { return showCooldown; }

    engine::ComponentRef<engine::Slider> hpSlider;
    engine::ComponentRef<engine::Slider> followSlider;
    engine::NodeHandle powerGroup;
    engine::ComponentRef<engine::Slider> powerSlider;
    engine::ComponentRef<engine::RectTransform> divisionsGroup;
    engine::NodeHandle starGroup;
    engine::ComponentRef<engine::Image> lifeBarImg;
    engine::NodeHandle cdGroup;
    engine::ComponentRef<engine::Slider> cdSlider;
    engine::SpriteRef colorAssistLifeBar;
    engine::SpriteRef normalLifeBar;

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    void Place();
    // The same for the role already taken from its weak handle (the frame's update takes it once).
    void PlaceOver(const RoleEntity& shown);
    void PlaceMarks(float maxHealth);
    void ShowFillSprite();
    float MaxOf(int property) const;
    SkillBase* ActiveSkill() const;
    void Unsubscribe();

    std::weak_ptr<RoleEntity> role;
    // role's target, read only while role has not expired.
    RoleEntity* roleShown_ = nullptr;
    // The role the callbacks are registered on; kept apart so Remove undoes them exactly once.
    std::weak_ptr<RoleEntity> subscribed;
    std::vector<engine::ComponentRef<engine::RectTransform>> divisionMarks;
    float followTarget = 1.0f;
    float followDelay = FollowWait;
    float followSpeed = 4.0f;
    bool showPower = false;
    bool showCooldown = false;
    bool listensToColorAssist = false;
};

}  // namespace quillfen
