/*
 * Hangs a decorative effect under its own node and shifts the sorting orders of the renderers
 * there. Start loads and attaches the effect, Refresh records a changed base order, and both end
 * in ResetOrder, which walks the active tree through Rebase.
 */
#include "battle/fx/effects/EffectPoint.h"

#include <algorithm>
#include <cctype>

#include "battle/fx/BundleAssetLoader.h"
#include "battle/fx/effects/ISortingRenderer.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabProperties.h"

namespace quillfen {

namespace {

bool IsBlank(const std::string& text) {
    // An empty string counts as blank too, as all_of is true for an empty range. The unsigned char
    // parameter matters: isspace is undefined for negative values other than EOF.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void Rebase(engine::Node& node, bool isRoot, int delta) {
    if (!isRoot && !node.ActiveSelf()) return;
    for (const auto& component : node.Components()) {
        if (component->IsDestroyed()) continue;
        if (auto* renderer = dynamic_cast<ISortingRenderer*>(component.get())) {
            // The shift is relative, so renderers keep their distances: orders 1 and 3 with a
            // delta of 10 become 11 and 13.
            renderer->SetSortingOrder(renderer->SortingOrder() + delta);
        }
    }
    for (const auto& child : node.Children()) Rebase(*child, false, delta);
}

}  // namespace

EffectPoint::EffectPoint() : assetLoader(BundleAssetLoader::Game()) {}

std::shared_ptr<engine::Component> EffectPoint::Clone() const {
    auto copy = std::make_shared<EffectPoint>();
    copy->orderInLayer = orderInLayer;
    copy->effectPath = effectPath;
    // Replaces the default loader set by the constructor, so a loader given to the source carries
    // over.
    copy->assetLoader = assetLoader;
    return copy;
}

void EffectPoint::Start() {
    if (IsBlank(effectPath)) return;
    engine::Node::Ptr effect = assetLoader ? assetLoader->InstantiateAsset(effectPath) : nullptr;
    if (!effect) {
        // The screen works on without its decoration.
        engine::Log::Warning("fx", "Effect point " + GetNode().Path() + ": no prefab at \"" + effectPath + "\"");
        return;
    }
    engine::Node* placed = GetNode().AddChild(std::move(effect), false);
    // The prefab root's own offset, scale and rotation are dropped, so the effect sits exactly on
    // the point.
    placed->SetLocalPosition({0, 0, 0});
    placed->SetLocalScale({1, 1, 1});
    placed->SetLocalRotation(engine::Quaternion::Identity());
    effectObject = placed->Handle();
    // Has to follow AddChild, because the walk reaches only renderers already below this node.
    ResetOrder();
}

void EffectPoint::Refresh(int order) {
    if (order == baseOrder) return;
    // The old value must be saved before it is overwritten: going from 10 to 15 contributes 5 to
    // the shift.
    lastBaseOrder = baseOrder;
    baseOrder = order;
    ResetOrder();
}

void EffectPoint::ResetOrder() {
    Rebase(GetNode(), true, orderInLayer + baseOrder - lastBaseOrder);
}

std::shared_ptr<engine::Component> EffectPoint::FromProperties(const engine::PrefabProperties& properties) {
    auto point = std::make_shared<EffectPoint>();
    point->orderInLayer = properties.GetInt("orderInLayer", 0);
    point->effectPath = properties.GetString("effectPath", "");
    return point;
}

}  // namespace quillfen
