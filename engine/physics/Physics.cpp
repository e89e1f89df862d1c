/*
 * Gathers ray hits from the box colliders of the loaded scenes and sorts them by distance. The
 * single-hit query runs the full one and takes its first entry, so both agree on which hit is
 * nearest.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace quillfen::engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    Engine* engine = Engine::TryCurrent();
    // NaN needs its own test: comparisons with it are false, so it would pass the range check here
    // and the one in BoxCollider::Raycast, leaving the distance unlimited.
    if (!engine || std::isnan(maxDistance) || maxDistance < 0.0f) return hits;
    for (const auto& scene : engine->Scenes().LoadedScenes()) {
        for (const auto& root : scene->Roots()) {
            for (const BoxCollider* collider : root->GetComponentsInChildren<BoxCollider>()) {
                if (!collider->IsActiveAndEnabled()) continue;
                if (auto hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    auto hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace quillfen::engine
