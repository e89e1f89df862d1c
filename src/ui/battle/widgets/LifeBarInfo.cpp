#include "ui/battle/widgets/LifeBarInfo.h"

#include <algorithm>
#include <string>
#include <variant>

#include "assets/AssetBundleManager.h"
#include "assets/ColorAssistSetting.h"
#include "battle/role/IRoleView.h"
#include "battle/role/PropertyId.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/SkillBase.h"
#include "battle/skills/core/PassiveSkill.h"
#include "config/RoleCfg.h"
#include "config/SkillCfg.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/widgets/WorldToCanvas.h"

namespace quillfen {

namespace {

// A ratio shown on a bar: 0 over a maximum of 0 (or less), never NaN.
float Ratio(float value, float max) {
    return max > 0.0f ? value / max : 0.0f;
}

// Sliders of the templates draw their fill through the child "Fill".
void BindFill(engine::Slider* slider) {
    if (!slider || slider->FillRect()) return;
    for (const auto& child : slider->GetNode().Children()) {
        if (child->Name() == "Fill") slider->SetFillRect(engine::RectTransform::Of(child.get()));
    }
}

// Sets the slider and lays its fill out to match (a bar fresh from its template or its pool).
void ResetSlider(const engine::ComponentRef<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

// A bar whose value stands is not set again: setting a slider lays out its fill's rectangle anew.
void SetSlider(const engine::ComponentRef<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get(); s && s->Value() != value) s->SetValueWithoutNotify(value);
}

void SetActive(const engine::NodeHandle& node, bool on) {
    if (engine::Node* n = node.Get()) n->SetActive(on);
}

}  // namespace

void LifeBarInfo::BindReferences(engine::PrefabReferences& r) {
    r.Bind("hpSlider", hpSlider);
    r.Bind("followSlider", followSlider);
    r.Bind("powerGroup", powerGroup);
    r.Bind("powerSlider", powerSlider);
    r.Bind("divisionsGroup", divisionsGroup);
    r.Bind("starGroup", starGroup);
    r.Bind("lifeBarImg", lifeBarImg);
    r.Bind("cdGroup", cdGroup);
    r.Bind("cdSlider", cdSlider);
}

void LifeBarInfo::Start() {
    if (colorAssistLifeBar.Empty() || listensToColorAssist) return;
    listeners_.Add(EventIds::ColorAssistChanged, this, &LifeBarInfo::OnColorAssistChanged);
    listensToColorAssist = true;
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre
// and the role it shows.
LifeBarInfo::~LifeBarInfo() {
    LifeBarInfo::OnDestroy();
}

void LifeBarInfo::OnDestroy() {
    if (listensToColorAssist) {
        listeners_.Clear();
        listensToColorAssist = false;
    }
    // A bar destroyed while it still shows a role must not leave its callbacks on it.
    Unsubscribe();
}

float LifeBarInfo::MaxOf(int property) const {
    const std::shared_ptr<RoleEntity> shown = role.lock();
    if (!shown) return 0.0f;
    const auto& values = shown->GetProperties().GetValues();
    const auto found = values.find(static_cast<PropertyId>(property));
    return found == values.end() ? 0.0f : found->second;
}

SkillBase* LifeBarInfo::ActiveSkill() const {
    const std::shared_ptr<RoleEntity> shown = role.lock();
    return shown ? shown->GetAbilities().GetActiveSkill().get() : nullptr;
}

void LifeBarInfo::Place() {
    if (const std::shared_ptr<RoleEntity> shown = role.lock()) PlaceOver(*shown);
}

void LifeBarInfo::PlaceOver(const RoleEntity& shown) {
    const engine::RectTransform* canvas = PassCanvasRect();
    IRoleView* view = shown.GetLogicGameObject();
    engine::Node* object = view ? view->GetNode().Get() : nullptr;
    if (!canvas || !object) return;
    const engine::Vector2 point = CanvasPointOver(*canvas, *object);
    PlaceAt({point.x, point.y + Lift}, canvas);
}

void LifeBarInfo::PlaceMarks(float maxHealth) {
    engine::RectTransform* group = divisionsGroup.Get();
    const float n = std::clamp(maxHealth / HealthPerMark, 0.0f, MaxMarks);
    const int count = group ? static_cast<int>(n) : 0;
    for (int i = 1; i <= count; ++i) {
        if (static_cast<int>(divisionMarks.size()) < i) {
            engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(DivisionPath);
            engine::RectTransform* rect = copy ? engine::RectTransform::Of(copy.get()) : nullptr;
            if (!rect) {
                engine::Log::Error("LifeBar", "no division mark template at " + std::string(DivisionPath));
                break;
            }
            group->GetNode().AddChild(std::move(copy));
            rect->SetSize({3.5f, 7.0f});
            divisionMarks.emplace_back(rect);
        }
        engine::RectTransform* mark = divisionMarks[static_cast<std::size_t>(i - 1)].Get();
        if (!mark) continue;
        mark->GetNode().SetActive(true);
        mark->SetAnchoredPosition({group->Width() * static_cast<float>(i) / n, 0.0f});
    }
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < divisionMarks.size(); ++i) {
        if (engine::RectTransform* mark = divisionMarks[i].Get()) mark->GetNode().SetActive(false);
    }
}

void LifeBarInfo::Setup(engine::RectTransform* rect, engine::Node* followed, const HudPayload& data) {
    BattleInfoBase::Setup(rect, followed, data);
    for (const auto* slider : {&hpSlider, &followSlider, &powerSlider, &cdSlider}) BindFill(slider->Get());
    // A bar reused before its last role let go drops that role first.
    Unsubscribe();
    std::shared_ptr<RoleEntity> shown;
    if (const auto* shared = std::get_if<std::shared_ptr<RoleEntity>>(&data)) shown = *shared;
    role = shown;
    roleShown_ = shown.get();
    if (!shown) {
        engine::Log::Error("LifeBar", "a life bar was shown without a role");
        Remove();
        return;
    }
    Place();
    followTarget = 1.0f;
    ResetSlider(hpSlider, 1.0f);
    ResetSlider(followSlider, 1.0f);
    ResetSlider(powerSlider, 0.0f);
    // The cooldown keeps its value until the skill's next change; its fill is laid out to it now.
    if (const engine::Slider* cd = cdSlider.Get()) ResetSlider(cdSlider, cd->Value());
    PlaceMarks(MaxOf(static_cast<int>(PropertyId::Health)));
    RefreshStars();

    shown->GetProperties().AddChangeListener(PropertyId::Health,
                                             PropertyChangedHandler(this, &LifeBarInfo::OnHealthChanged));
    shown->GetProperties().AddChangeListener(PropertyId::Power,
                                             PropertyChangedHandler(this, &LifeBarInfo::OnPowerChanged));
    shown->onDeath.Add(Delegate<void()>(this, &LifeBarInfo::Remove));
    subscribed = shown;

    // A role without an active skill has nothing to gather Power for and no cooldown.
    SkillBase* skill = ActiveSkill();
    if (!skill || dynamic_cast<PassiveSkill*>(skill)) {
        showPower = false;
        showCooldown = false;
    } else {
        showPower = true;
        showCooldown = skill->GetCfg().cooldown > 0.1f;
    }
    SetActive(powerGroup, showPower);
    SetActive(cdGroup, showCooldown);
    if (!colorAssistLifeBar.Empty()) ShowFillSprite();
}

void LifeBarInfo::OnUpdate() {
    if (removed) return;
    // The role is read where it stands while it is there (the weak handle tells, without taking a hold on it
    // every frame): nothing this update does lets it go.
    RoleEntity* shown = role.expired() ? nullptr : roleShown_;
    if (!shown || !shown->GetLogicGameObject()) {
        Remove();
        return;
    }
    PlaceOver(*shown);
    const float dt = FrameClock::DeltaTime();
    if (followDelay > 0.0f) {
        followDelay -= dt;
    } else if (engine::Slider* follow = followSlider.Get()) {
        const float t = std::clamp(followSpeed * dt, 0.0f, 1.0f);
        const float value = follow->Value() + (followTarget - follow->Value()) * t;
        if (value != follow->Value()) follow->SetValueWithoutNotify(value);
    }
    if (!showCooldown) return;
    // The role held above: its active skill without taking it from the weak handle again.
    SkillBase* skill = shown->GetAbilities().GetActiveSkill().get();
    if (!skill) return;
    const int remaining = skill->GetCooldown();
    SetActive(cdGroup, remaining > 0);
    const float c = skill->GetCfg().cooldown;
    SetSlider(cdSlider, Ratio(c - static_cast<float>(remaining) * 0.001f, c));
}

void LifeBarInfo::Unsubscribe() {
    const std::shared_ptr<RoleEntity> shown = subscribed.lock();
    subscribed.reset();
    if (!shown) return;
    shown->GetProperties().RemoveChangeListener(PropertyId::Health,
                                                PropertyChangedHandler(this, &LifeBarInfo::OnHealthChanged));
    shown->GetProperties().RemoveChangeListener(PropertyId::Power,
                                                PropertyChangedHandler(this, &LifeBarInfo::OnPowerChanged));
    shown->onDeath.Remove(Delegate<void()>(this, &LifeBarInfo::Remove));
}

void LifeBarInfo::Remove() {
    if (removed) return;
    BattleInfoBase::Remove();
    Unsubscribe();
}

void LifeBarInfo::RefreshStars() {
    engine::Node* group = starGroup.Get();
    const std::shared_ptr<RoleEntity> shown = role.lock();
    if (!group || !shown) return;
    const int stars = shown->GetCfg().level;
    int k = 0;
    for (const auto& child : group->Children()) child->SetActive(k++ < stars);
}

void LifeBarInfo::OnHealthChanged(float value) {
    followTarget = Ratio(value, MaxOf(static_cast<int>(PropertyId::Health)));
    SetSlider(hpSlider, followTarget);
    if (followDelay <= 0.0f) followDelay = FollowWait;
}

void LifeBarInfo::OnPowerChanged(float value) {
    SetSlider(powerSlider, Ratio(value, MaxOf(static_cast<int>(PropertyId::Power))));
}

void LifeBarInfo::OnColorAssistChanged() {
    ShowFillSprite();
}

void LifeBarInfo::ShowFillSprite() {
    if (engine::Image* fill = lifeBarImg.Get()) {
        fill->SetSprite(ColorAssistSetting::Instance().IsOn() ? colorAssistLifeBar : normalLifeBar);
    }
}

}  // namespace quillfen
