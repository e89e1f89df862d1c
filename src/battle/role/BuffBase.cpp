/*
 * Builds buffs from their rows and runs each one's life: Create, OnAdd, Tick until the time is up,
 * then Remove. Create has to come first, because the later steps read the row through the pointer
 * it sets. The role and the attached effect are held weakly, so either may be gone before the buff
 * ends.
 */
#include "battle/role/BuffBase.h"

#include "battle/role/BattleRuntime.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleView.h"
#include "battle/role/LogicTransformLerp.h"
#include "battle/role/RoleEntity.h"
#include "config/BuffCfg.h"
#include "core/ConfigTables.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

bool NamesResource(const std::string& cell) {
    return !cell.empty() && cell != "0";
}

}  // namespace

// The registry is constructed on the first call, so a registration made during start-up cannot
// reach it before it exists.
BuffFactory& BuffBase::Factory() {
    static BuffFactory factory;
    return factory;
}

std::shared_ptr<BuffBase> BuffBase::Create(std::string_view buffId) {
    const BuffCfg* row = ConfigTables::Get<BuffCfg>(buffId);
    if (!row) {
        engine::Log::Error("Buff", "Buff cfg not found with id " + std::string(buffId));
        return nullptr;
    }
    std::shared_ptr<BuffBase> buff = Factory().Make(row->className);
    if (!buff) {
        engine::Log::Error("Buff", "Buff " + row->id + " names the unknown buff class \"" + row->className + "\"");
        return nullptr;
    }
    buff->cfg = row;
    buff->id = std::string(buffId);
    return buff;
}

std::shared_ptr<BuffBase> BuffBase::Create(std::string_view buffId, int durationMs) {
    std::shared_ptr<BuffBase> buff = Create(buffId);
    if (buff) buff->durationOverrideMs = durationMs;
    return buff;
}

// The modifier pointer aims into the buff's own optional, which stays put because a buff cannot be
// copied. OnAdd then finds the pointer set and leaves the row's modifier aside.
void BuffBase::SetPropertyData(PropertyId property, float value) {
    if (!ownPropertyData_) ownPropertyData_.emplace();
    ownPropertyData_->propertyId = static_cast<std::int32_t>(property);
    ownPropertyData_->value = value;
    propertyData = &*ownPropertyData_;
}

void BuffBase::ResetTimer() {
    // An override of 0 or less, UseConfigDuration included, falls through to the row, whose
    // seconds become whole milliseconds: 2.5 gives 2500.
    if (durationOverrideMs > 0) {
        remainingMs = durationOverrideMs;
    } else {
        remainingMs = FloatRounding::RoundHalfEvenToInt(cfg->duration * 1000.0f);
    }
}

void BuffBase::OnAdd(const std::shared_ptr<RoleEntity>& role) {
    owner = role;
    ResetTimer();
    if (!propertyData && cfg->properties) propertyData = &*cfg->properties;
    level = cfg->level;
    if (role) ShowEffects(*role);
    removed = false;
}

void BuffBase::ShowEffects(RoleEntity& role) {
    IRoleView* view = role.GetLogicGameObject();
    IEffectSystem* effects = BattleRuntime::GetOptionalSystem<IEffectSystem>(IEffectSystem::SystemKey);
    if (!view || !effects) return;

    if (NamesResource(cfg->spawnEffect)) {
        LogicTransformLerp& transform = view->GetTransform();
        effects->SpawnEffect(cfg->spawnEffect, transform.GetPosition(), transform.GetRotation());
    }
    if (!NamesResource(cfg->attachedEffect)) return;

    const std::vector<engine::NodeHandle>* points = view->GetEffectPoints();
    if (!points) {
        engine::Log::Debug("Buff", "空的动画对象");
        return;
    }
    const int index = cfg->effectPointIndex;
    if (index < 0 || index >= static_cast<int>(points->size())) {
        // A row pointing past the model's effect points shows nothing rather than reading out of bounds.
        engine::Log::Error("Buff", "Buff " + id + " names effect point " + std::to_string(index) + " of " +
                                       std::to_string(points->size()) + "; no attached effect");
        return;
    }
    const engine::NodeHandle& point = (*points)[static_cast<std::size_t>(index)];
    engine::Node* node = point.Get();
    if (!node) return;
    std::shared_ptr<IEffectHandler> effect =
        effects->SpawnEffect(cfg->attachedEffect, node->Position(), node->Rotation());
    if (!effect) return;
    effect->SetFollowNode(point);
    attachedEffect = effect;
}

void BuffBase::Tick(int ms) {
    // A buff that starts with 0 or less has nothing to count down and stays until something else
    // calls Remove. With 50 ms left and steps of 33 ms, the first tick leaves 17 and the second
    // reaches -16 and ends the buff.
    if (remainingMs < 1) return;
    remainingMs -= ms;
    if (remainingMs <= 0) Remove(false);
}

void BuffBase::Remove(bool replaced) {
    if (removed) return;
    // The undo runs before the flag is set, so during a buff's first removal IsRemoved still
    // answers false inside OnRemove.
    OnRemove(replaced);
    if (std::shared_ptr<IEffectHandler> effect = attachedEffect.lock()) effect->SetRemoved();
    attachedEffect.reset();
    removed = true;
}

}  // namespace quillfen
