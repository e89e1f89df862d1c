// The registry from entity id to entity that telegrams are addressed through.
// The battle world derives from it: it registers a role when it spawns it and
// unregisters it when it removes it. Holds weak references only; the board
// cells and the world's lists own the entities.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/GameEntity.h"

namespace quillfen {

class EntityManager {
public:
    EntityManager() = default;
    virtual ~EntityManager() = default;
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // Stores the entity under its id, replacing whatever was there.
    void RegisterEntity(const std::shared_ptr<GameEntity>& entity);
    // Removes the entry under the entity's id, whatever it holds; nothing when absent.
    void UnregisterEntity(const GameEntity& entity);
    // The entity under the id, or null (also once the entity is gone).
    std::shared_ptr<GameEntity> GetEntity(std::int32_t id) const;
    // A snapshot of every registered entity still alive, by increasing id, so a
    // broadcast may safely change the registry while it walks.
    std::vector<std::shared_ptr<GameEntity>> GetAllEntities() const;

private:
    // Ordered by id so that broadcasts reach entities in the same order every run.
    std::map<std::int32_t, std::weak_ptr<GameEntity>> entities_;
};

}  // namespace quillfen
