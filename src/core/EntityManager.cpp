/*
 * Entries are weak, so lookups lock them before handing anything out, and an entity that died
 * without being unregistered reads as null or is skipped.
 */
#include "core/EntityManager.h"

namespace quillfen {

void EntityManager::RegisterEntity(const std::shared_ptr<GameEntity>& entity) {
    if (!entity) return;
    entities_[entity->GetId()] = entity;
}

void EntityManager::UnregisterEntity(const GameEntity& entity) {
    entities_.erase(entity.GetId());
}

std::shared_ptr<GameEntity> EntityManager::GetEntity(std::int32_t id) const {
    const auto it = entities_.find(id);
    return it == entities_.end() ? nullptr : it->second.lock();
}

std::vector<std::shared_ptr<GameEntity>> EntityManager::GetAllEntities() const {
    std::vector<std::shared_ptr<GameEntity>> all;
    // Expired entries count here too, so this is an upper bound.
    all.reserve(entities_.size());
    for (const auto& [id, weak] : entities_) {
        if (auto entity = weak.lock()) all.push_back(std::move(entity));
    }
    return all;
}

}  // namespace quillfen
