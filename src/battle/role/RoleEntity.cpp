/*
 * Runs one role through its life: built from its table row, spawned with a view and a state
 * machine, ticked by the logic, hit, healed and despawned. The logic step drives the states, then
 * the skills and buffs, then the collision shape, while the render side only interpolates the
 * view. A hit comes in two stages: CheckHit settles dodge, critical and power gain and writes into
 * the DamageInfo, and TakeDamage turns the amount left there into lost health, death, a hit buff
 * and events. Spawn makes the state machine, navigator and target selector the first time, so
 * methods callable before that test for null.
 */
#include "battle/role/RoleEntity.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/BuffBase.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/HudItemKind.h"
#include "battle/role/IBattleWorld.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEquipment.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/role/RoleProperties.h"
#include "battle/role/RoleRollIds.h"
#include "battle/role/RoleStates.h"
#include "battle/role/SkillBase.h"
#include "battle/role/StateRoutine.h"
#include "battle/role/TargetSelector.h"
#include "battle/world/IBattleScreens.h"
#include "config/BuffCfg.h"
#include "config/DamageTypeCfg.h"
#include "config/GlobalCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "battle/role/EntityEvents.h"
#include "core/EventIds.h"
#include "core/FloatRounding.h"
#include "core/PseudoRandomRegistry.h"
#include "battle/fx/collision/VCollisionShape.h"
#include "core/VInt3.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr float DodgeSoundCooldown = 0.1f;

// Fills an animation event's entry so that the name is known even when no real handler has joined.
void DoNothing() {}

// Bit for bit, so that a pose counts as unchanged only when its fixed-point placement must be too.
template <class T>
bool SameBits(const T& a, const T& b) {
    // As an example, 0.0f and -0.0f are equal under == but differ here, while a NaN with the same
    // bits matches itself.
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The sign followed by R(x): rounded half to even and written as a whole number.
std::string SignedWholeNumber(char sign, float value) {
    std::string text(1, sign);
    // With '-' and 2.5 the text is "-2"; with 3.5 it is "-4".
    text += std::to_string(FloatRounding::RoundHalfEvenToInt(value));
    return text;
}

}  // namespace

// Construction takes two steps because shared_from_this works only once a shared_ptr owns the
// role, and the abilities need it.
std::shared_ptr<RoleEntity> RoleEntity::Create(const RoleCfg& cfg, int level) {
    auto role = std::make_shared<RoleEntity>(ConstructionKey{}, cfg, level);
    role->Build();
    return role;
}

// Only the row's address is kept, so the row must outlive the role.
RoleEntity::RoleEntity(ConstructionKey, const RoleCfg& cfg, int level) : cfg_(&cfg), level_(level) {}

// Defined here, where the included headers make the parts' types complete, as their unique_ptr
// members need for deletion.
RoleEntity::~RoleEntity() = default;

void RoleEntity::Build() {
    // The skills keep their owner weakly, so the parts are made once the role is shared.
    properties = std::make_unique<RoleProperties>(*this);
    abilities = std::make_unique<RoleAbilities>(shared_from_this());
    equipment = std::make_unique<RoleEquipment>(*this);
}

// ---------------------------------------------------------------- spawn and view

void RoleEntity::Spawn(IBattleWorld& world, engine::Vector3 position, engine::Quaternion rotation) {
    SetBattleWorld(&world);
    SetWorld(world.AsBattleWorld());
    onDeath.Invoke();
    // These parts are made once and kept over later spawns; a respawn only resets the state and
    // the target below.
    if (!hasSpawned) {
        navigator = std::make_unique<RoleNavigator>(*this, *this, world.GetPathBoard(), world.GetPathRequestQueue());
        targetSelector = std::make_unique<TargetSelector>(*this);
        stateMachine = std::make_unique<StateMachine<RoleEntity>>(*this);
        stateMachine->SetGlobalState(RoleStates::global);
        // OnAnimEvent throws on a name without an entry, so these two are entered up front.
        animEventHandlers["AttackPoint"].Add(&DoNothing);
        animEventHandlers["ActionDone"].Add(&DoNothing);
    }
    hasSpawned = true;
    if (IRoleView* view = CreateView(position, rotation)) {
        view->SetAnimEventHandler(AnimEventHandler(this, &RoleEntity::OnAnimEvent));
        view->CrossFade("Ground", CrossFadeSeconds);
    }
    // The role enters standby even when no view could be made; a missing view is logged by
    // CreateView but does not stop the spawn.
    stateMachine->ChangeState(RoleStates::standby);
    targetSelector->SetTarget(nullptr);
    isDead = false;
    PseudoRandomRegistry& rolls = PseudoRandomRegistry::Instance();
    // CheckHit rolls against these two ids. Despawn leaves them registered; UnregisterRandomRolls
    // takes them out.
    rolls.Register(RoleRollIds::GetDodgeRollId(*this), 0);
    rolls.Register(RoleRollIds::GetCriticalRollId(*this), 0);
}

IRoleView* RoleEntity::CreateView(engine::Vector3 position, engine::Quaternion rotation) {
    // A role that gets a view gives up its card and any earlier view first. Despawn also clears
    // the abilities, so replacing a view ends the buffs that were on the role.
    DestroyCard();
    Despawn();
    IRoleViewSource* source = BattleRuntime::GetOptionalSystem<IRoleViewSource>(IRoleViewSource::SystemKey);
    std::unique_ptr<IRoleView> view = source ? source->CreateRoleView(*this) : nullptr;
    if (!view) {
        engine::Log::Error("Role", "No view could be made for role " + cfg_->id);
        return nullptr;
    }
    LogicTransformLerp& transform = view->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetScale(engine::Vector3::One());
    // Without the snap the node would slide in from wherever the pooled view stood before.
    transform.SnapToLogic();
    collisionShape = view->CreateShape();
    if (collisionShape) collisionShape->enable = true;
    // Forces the next Tick to place the new shape even if the pose is bit for bit the one the old
    // shape had.
    shapePlaced_ = false;
    logicObject = std::move(view);
    // The transform belongs to the view. Moving the unique_ptr does not move the view itself, so
    // the pointer holds until Despawn sets it to null.
    logicTransform_ = &transform;
    return logicObject.get();
}

void RoleEntity::Despawn() {
    if (!logicObject) return;
    // Done while the view is still attached, so skills and buffs that are ending can still reach
    // it.
    abilities->Clear();
    // A search still queued would answer a role that is no longer on the board.
    if (navigator) navigator->CancelSearch();
    // The role lets go of the view before releasing it, so from here on it counts as having none:
    // GetPosition answers zero and a nested Despawn returns at once.
    std::unique_ptr<IRoleView> view = std::move(logicObject);
    logicTransform_ = nullptr;
    // The model goes back to its pool; its relay must not call this role from there.
    view->SetAnimEventHandler({});
    view->Release();
}

void RoleEntity::OnAnimEvent(const std::string& name) {
    const auto found = animEventHandlers.find(name);
    if (found == animEventHandlers.end()) throw std::runtime_error("不存在动画回调" + name);
    found->second.Invoke();
}

void RoleEntity::StartBattle() {
    if (stateMachine) stateMachine->ChangeState(RoleStates::battleStart);
    abilities->ActivateSpecial();
    // Comes after the special's activation, so the current values are reset from the properties as
    // that leaves them.
    properties->ResetCurrentValues();
}

void RoleEntity::ResetForBattle() {
    isMoving = false;
    isDeathDone = false;
    abilities->ResetCooldowns();
    // The order matters: base values from the row, then the equipment on top, then the current
    // values, which must see the equipment's share.
    properties->InitFromCfg();
    equipment->ReapplyAllProperties();
    properties->ResetCurrentValues();
}

// Rebuilds the properties as ResetForBattle does but makes no reset of the current values, so it
// suits a change during play.
void RoleEntity::RefreshProperties() {
    properties->InitFromCfg();
    equipment->ReapplyAllProperties();
}

void RoleEntity::Tick(int ms) {
    if (stateMachine) stateMachine->Tick(ms);
    abilities->Tick(ms);
    // Comes last, so that the shape follows any move or turn the states and abilities made in this
    // step.
    if (collisionShape && logicTransform_) {
        const LogicTransformLerp& transform = *logicTransform_;
        const engine::Vector3 position = transform.GetPosition();
        const engine::Quaternion rotation = transform.GetRotation();
        // The placement is a function of the pose and of the shape's own fields (whose setters mark it
        // dirty): a role standing still keeps the placement its shape already has.
        if (!shapePlaced_ || collisionShape->dirty || !SameBits(position, shapePosition_) ||
            !SameBits(rotation, shapeRotation_)) {
            collisionShape->UpdateTransform(VInt3(position), VInt3(transform.GetForward()));
            shapePlaced_ = true;
            shapePosition_ = position;
            shapeRotation_ = rotation;
        }
    }
}

void RoleEntity::UpdateView(float /*seconds*/) {
    if (logicTransform_) logicTransform_->Interpolate();
}

bool RoleEntity::HandleMessage(const Telegram& telegram) {
    return stateMachine ? stateMachine->HandleMessage(telegram) : false;
}

void RoleEntity::UnregisterRandomRolls() {
    PseudoRandomRegistry& rolls = PseudoRandomRegistry::Instance();
    rolls.Unregister(RoleRollIds::GetDodgeRollId(*this));
    rolls.Unregister(RoleRollIds::GetCriticalRollId(*this));
}

// ---------------------------------------------------------------- card

engine::NodeHandle RoleEntity::CreateCard(engine::Vector3 position, bool isUiPosition) {
    // Frees the old card before the handle is overwritten, since the handle is the only way
    // DestroyCard finds it.
    DestroyCard();
    // The bench screen makes the card; the battle asks its screens for it.
    IBattleScreens* screens = IBattleScreens::Find(BattleRuntime::GetSystems(), "CreateRoleCard");
    cardObject = screens ? screens->CreateRoleCard(*this, position) : engine::NodeHandle{};
    if (!cardObject) {
        engine::Log::Warning("Role", "No bench screen to hold the card of role " + cfg_->id);
        return {};
    }
    EventCenter::Instance().Publish(RoleEventKeys::CardPlaced, cardObject, position, isUiPosition);
    return cardObject;
}

void RoleEntity::DestroyCard() {
    if (engine::Node* card = cardObject.Get()) card->Destroy();
    cardObject = {};
}

// ---------------------------------------------------------------- abilities

void RoleEntity::AddBuff(const std::shared_ptr<BuffBase>& buff) {
    if (!buff) {
        engine::Log::Error("Role", "Role " + cfg_->id + " was given no buff; nothing added");
        return;
    }
    if (isDead) return;
    // An ended buff still in the list is skipped: removing it again would undo its effect twice.
    if (BuffBase* old = abilities->FindActiveBuffByGroup(buff->GetCfg().group)) old->Remove(true);
    abilities->AddBuff(buff);
    // Called after the buff has joined the list, so lookups made from OnAdd already find it.
    buff->OnAdd(shared_from_this());
}

bool RoleEntity::IsAttackReady() const {
    const RoleEntity* target = targetSelector ? targetSelector->PeekTarget() : nullptr;
    const std::shared_ptr<SkillBase>& attack = abilities->GetAttackSkill();
    // A cooldown below 1 counts as run out. Before the first Spawn there is no target selector, so
    // the answer is false.
    return target && !target->IsDead() && attack && attack->GetCooldown() < 1;
}

bool RoleEntity::IsSpecialReady() const {
    const std::shared_ptr<SkillBase>& special = abilities->GetActiveSkill();
    if (!special || special->GetCooldown() > 0 || GetCurrentValue(PropertyId::Power) < 100.0f) return false;
    // Only this test looks at the kind; TryCastSpecial goes by cooldown and power alone.
    return special->GetKind() == SkillKind::active;
}

void RoleEntity::TryCastSpecial() {
    const std::shared_ptr<SkillBase>& special = abilities->GetActiveSkill();
    if (special && special->GetCooldown() < 1 && GetCurrentValue(PropertyId::Power) >= 100.0f) special->Cast();
}

void RoleEntity::CastAttack() {
    // Checks only that the skill exists; target and cooldown are what IsAttackReady answers for.
    if (const std::shared_ptr<SkillBase>& attack = abilities->GetAttackSkill()) attack->Cast();
}

// ---------------------------------------------------------------- hits

bool RoleEntity::PopupHeard() {
    return EventCenter::Instance().ListenerCount(RoleEventKeys::HudPopup) != 0;
}

template <class MakeText>
void RoleEntity::DispatchPopup(int kind, MakeText&& makeText) const {
    // A fight without a HUD (a headless or a simulated one) has nobody to show the text to: neither the
    // text nor the event's arguments are made.
    if (!PopupHeard()) return;
    // Null when the role has no view, so a listener must accept a popup without a transform.
    LogicTransformLerp* transform = logicObject ? &logicObject->GetTransform() : nullptr;
    EventCenter::Instance().Publish(RoleEventKeys::HudPopup, static_cast<HudItemKind>(kind), transform, std::string(makeText()));
}

// Leaves health alone. A dodge returns early, so it brings no critical roll, no power and no onHit
// call.
DamageResult RoleEntity::CheckHit(const std::shared_ptr<DamageInfo>& info) {
    if (isDead) return DamageResult::Dead;
    PseudoRandomRegistry& rolls = PseudoRandomRegistry::Instance();
    // The chance is the capped dodge less the attacker's accuracy: a stored dodge of 120 reads as
    // 90, and accuracy 15 leaves 75.
    if (rolls.Roll(RoleRollIds::GetDodgeRollId(*this), GetPropertyValue(PropertyId::Dodge) - info->accuracy)) {
        DispatchPopup(static_cast<int>(HudItemKind::Miss), [] { return BattleRuntime::GetText("UI_Miss"); });
        BattleRuntime::PlaySoundWithCooldown("Battle_Dodge", DodgeSoundCooldown);
        return DamageResult::Dodge;
    }
    if (rolls.Roll(RoleRollIds::GetCriticalRollId(*this), info->critical)) {
        info->isCritical = true;
        // A criticalDamage of 0.5 turns 200 into 300. The new amount stays in the info, where
        // TakeDamage picks it up.
        info->amount = info->amount * (info->criticalDamage + 1.0f);
    }
    float gain = GetPropertyValue(PropertyId::PowerReg) * (GetPropertyValue(PropertyId::PowerRegPerc) + 1.0f);
    if (const std::shared_ptr<RoleEntity> attacker = info->GetAttacker()) {
        // Being hit by a higher-level attacker gives more power. From a base gain of 12, equal
        // levels give exponent 1 and 9.6, while an attacker two levels above gives exponent -1 and
        // 15. If the attacker no longer exists, the gain stays at 12.
        const int exponent = cfg_->level + 1 - attacker->GetCfg().level;
        gain = gain * std::pow(0.8f, static_cast<float>(exponent));
    }
    properties->AddCurrentValue(PropertyId::Power, gain);
    if (!info->suppressHitCallback) onHit.Invoke(info);
    return DamageResult::Success;
}

std::shared_ptr<DamageInfo> RoleEntity::TakeDamage(const std::shared_ptr<DamageInfo>& info) {
    // A hit from inside this role's own health-depleted callbacks finds it dying: it dies once.
    if (isDead || dying_) {
        info->targetDead = true;
        return info;
    }
    info->target = weak_from_this();
    const std::string typeName = DamageTypeName(info->damageType);
    const DamageTypeCfg* row = ConfigTables::Get<DamageTypeCfg>(typeName);
    if (!row) throw std::runtime_error("错误的伤害类型配置配置:" + typeName);

    const float k = row->defenceConstant;
    float defence = GetPropertyValue(static_cast<PropertyId>(row->defenceProperty)) - info->ignore;
    if (defence > 0.0f) {
        // Defence 80 less a flat ignore of 30 is 50, and ignorePerc 0.2 leaves 40. The max stops
        // an ignorePerc above 1 from turning defence negative.
        defence = defence * std::max(0.0f, 1.0f - info->ignorePerc);
    } else {
        // Defence below zero counts half, down to -k/2. With k 100, -40 becomes -20 and the hit
        // grows by 100/80; the floor of -50 limits the growth to double.
        defence = std::max(-0.5f * k, 0.5f * defence);
    }
    // With k 100 and defence 40, a hit of 280 becomes 200. The info now holds the reduced amount,
    // which the events and popup below use.
    info->amount = info->amount * k / (defence + k);

    const float health = properties->SubtractCurrentValue(PropertyId::Health, info->amount);
    if (health <= 0.0f) {
        // While these callbacks run, isDead is still false, so Heal and AddBuff still work on the
        // role, but the death follows whatever health they leave.
        dying_ = true;
        onHealthDepleted.Invoke();
        dying_ = false;
        // Set before the state change and onDeath, so whatever they trigger already finds the role
        // dead and further hits return at the top.
        isDead = true;
        info->targetDead = true;
        if (stateMachine) stateMachine->ChangeState(RoleStates::dead);
        onDeath.Invoke();
    } else if (!info->suppressHitBuff && !row->hitBuffId.empty() && row->hitBuffId != "0") {
        std::shared_ptr<BuffBase> buff = BuffBase::Create(row->hitBuffId);
        if (!buff) throw std::runtime_error("错误的buff:" + row->hitBuffId);
        AddBuff(buff);
    }

    const std::shared_ptr<RoleEntity> attacker = info->GetAttacker();
    if (attacker && info->amount > 0.0f) {
        // Reports the damage after defence, not cut here to the health that was left: 200 dealt to
        // a role with 50 health is published as 200.
        EventCenter::Instance().Publish(RoleEventKeys::DamageDealt, attacker, info->amount);
    }
    // Checked again here because the callbacks and the dead state above may have despawned the
    // role.
    if (logicObject) {
        DispatchPopup(static_cast<int>(info->isCritical ? HudItemKind::Critical : HudItemKind::Damage),
                      [&] { return SignedWholeNumber('-', info->amount); });
        if (info->isCritical && attacker && !attacker->IsDead()) {
            // An attacker outside any fight has nobody to tell.
            if (attacker->GetBattleWorld()) EntityEvents::Post(*attacker, EventIds::Critical, shared_from_this());
        }
    }
    // Runs last, for fatal hits too; only hits on a role already dead or dying skip it, by the
    // early return.
    if (!info->suppressDamagedCallback) onDamaged.Invoke(info);
    return info;
}

void RoleEntity::Heal(float amount) {
    if (isDead) return;
    // A HealPerc of 0.25 turns 100 into 125; at -1 or lower the heal is zero, never a loss. The
    // popup shows this scaled amount.
    amount = std::max(0.0f, GetPropertyValue(PropertyId::HealPerc) + 1.0f) * amount;
    properties->AddCurrentValue(PropertyId::Health, amount);
    DispatchPopup(static_cast<int>(HudItemKind::Heal), [amount] { return SignedWholeNumber('+', amount); });
    IEffectSystem* effects = BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey);
    if (effects && logicObject) {
        const LogicTransformLerp& transform = logicObject->GetTransform();
        effects->SpawnEffect(HealEffectPath, transform.GetPosition(), transform.GetRotation());
    }
}

// ---------------------------------------------------------------- properties

float RoleEntity::GetPropertyValue(PropertyId property) const {
    const float* found = properties->FindValue(property);
    const float value = found ? *found : 0.0f;
    // The caps apply on reading, so the stored value keeps its excess: a dodge of 120 that loses
    // 20 still reads as 90.
    if (property == PropertyId::Critical) return std::min(value, GlobalCfg::MaxCritical);
    if (property == PropertyId::Dodge) return std::min(value, GlobalCfg::MaxDodge);
    return value;
}

float RoleEntity::GetCurrentValue(PropertyId property) const {
    const float* found = properties->FindCurrentValue(property);
    return found ? *found : 0.0f;
}

engine::Vector3 RoleEntity::GetPosition() const {
    // Zero also stands for having no view; TryGetLogicPosition tells the two cases apart.
    return logicTransform_ ? logicTransform_->GetPosition() : engine::Vector3::Zero();
}

// ---------------------------------------------------------------- pathing and steering

std::optional<engine::Vector3> RoleEntity::TryGetLogicPosition() const {
    if (!logicTransform_) return std::nullopt;
    return logicTransform_->GetPosition();
}

bool RoleEntity::SendPathTelegram(int message) {
    IBattleWorld* world = GetBattleWorld();
    if (!world) return false;
    world->GetDispatcher().DispatchTelegram(MessageDispatcher::NoSender, GetId(), message);
    // True means that the telegram went to the dispatcher, not that a state handled it.
    return true;
}

void RoleEntity::SetLogicPosition(engine::Vector3 position) {
    // Without a view the position is dropped, not stored for the next one; Spawn supplies a fresh
    // pose.
    if (logicTransform_) logicTransform_->SetPosition(position);
}

void RoleEntity::SetLogicRotation(engine::Quaternion rotation) {
    if (logicTransform_) logicTransform_->SetRotation(rotation);
}

}  // namespace quillfen
