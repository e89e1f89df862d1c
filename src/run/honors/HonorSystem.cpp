/*
 * Keeps the gained honor ids in step with the handlers that carry out their effects. A new gain
 * and a stored run both go through ApplyHonor, which looks up the row, makes the handler, stores
 * it and then applies it. Only the ids are saved; Load builds the handlers again from them.
 */
#include "run/honors/HonorSystem.h"

#include "battle/world/BattleData.h"
#include "config/HonorCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "engine/core/Log.h"
#include "run/honors/BuffRandomEnemiesEffect.h"
#include "run/honors/EquipRandomEnemiesEffect.h"
#include "run/honors/ExploreMapChangeEffect.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "Honor";

std::unique_ptr<HonorEffectBase> MakeHandler(HonorType type, ISystemContainer* context) {
    switch (type) {
        case HonorType::ExtraEquip:
            return std::make_unique<EquipRandomEnemiesEffect>(context);
        case HonorType::ExtraEnemy:
            return std::make_unique<ExploreMapChangeEffect>(context);
        case HonorType::ExtraBuff:
            return std::make_unique<BuffRandomEnemiesEffect>(context);
    }
    return nullptr;
}

}  // namespace

void HonorSystem::AddHonor(const std::string& honorId) {
    if (!honorIds) {
        // Gained before the run was set up: start the lists rather than lose the honor.
        engine::Log::Warning(Channel, "An honor was gained before the run's honors were set up");
        honorIds.emplace();
        effects.emplace();
    }
    // Recorded before the handler is made, so subscribers to the event below already find the id
    // in the list.
    honorIds->push_back(honorId);
    ApplyHonor(honorId);
    EventCenter::Instance().Publish(HonorAdded, std::string(honorId));
}

void HonorSystem::ApplyHonor(const std::string& honorId) {
    const HonorCfg* row = ConfigTables::Get<HonorCfg>(honorId);
    if (!row) {
        engine::Log::Error(Channel, "HonorCfg not found with id " + honorId);
        return;
    }
    std::unique_ptr<HonorEffectBase> handler = MakeHandler(row->honorType, GetContext());
    if (!handler) {
        engine::Log::Error(
            Channel, "Honor " + honorId + " has an unknown type " + std::to_string(static_cast<int>(row->honorType)));
        return;
    }
    if (!effects) effects.emplace();
    // The reference is to the handler itself, not to its slot in the vector, so it stays valid
    // even if the vector grows during Apply.
    HonorEffectBase& applied = *effects->emplace_back(std::move(handler));
    applied.Apply(row->effectValues, row->effectIds, row->rewardType, row->rewardValues, row->rewardIds);
}

void HonorSystem::Restore(BattleData& /*save*/) {
    // The old handlers must be released before emplace, which destroys them together with their
    // vector.
    Destroy();
    honorIds.emplace();
    effects.emplace();
}

void HonorSystem::Load(BattleData& save) {
    Destroy();
    honorIds.emplace();
    effects.emplace();
    if (!save.Honors) return;
    for (const std::string& id : *save.Honors) {
        honorIds->push_back(id);
        ApplyHonor(id);
    }
}

void HonorSystem::Save(BattleData& save) const {
    save.Honors = honorIds ? *honorIds : std::vector<std::string>{};
}

void HonorSystem::Destroy() {
    // Released handlers stay in the list, so the destructor releases them once more after the
    // destroy hook has run; a handler's Release has to bear a second call.
    if (!effects) return;
    for (const auto& handler : *effects) handler->Release();
}

}  // namespace quillfen
