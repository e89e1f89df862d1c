/*
 * Replaces the model on a role screen and shows the role's picture. Load destroys the old model
 * through Drop before it makes the new one. The class keeps no state: the caller's handle is what
 * tells Load which model to remove, so a screen must pass the same handle each time.
 */
#include "ui/roles/RoleModelLoader.h"

#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "ui/widgets/ModelRotationView.h"

namespace quillfen {

void RoleModelLoader::Drop(engine::NodeHandle& model) {
    if (engine::Node* old = model.Get()) old->DestroyImmediate();
    model = {};
}

void RoleModelLoader::Load(engine::NodeHandle& model, engine::Node* point, ModelRotationView* rotation,
                           const RoleCfg& role) {
    Drop(model);
    engine::Node::Ptr made = point ? AssetBundleManager::InstantiateAsset(role.model) : nullptr;
    if (!made) {
        // Without a point no model is made and nothing is logged.
        if (point) engine::Log::Warning("ui", "the model of role " + role.id + " cannot be made: " + role.model);
        // The drag area must let go of the model that Drop has just destroyed.
        if (rotation) rotation->BindModel(nullptr);
        return;
    }
    engine::Node* placed = point->AddChild(std::move(made), false);
    placed->SetLocalPosition({0, 0, 0});
    placed->SetLocalRotation(engine::Quaternion::Identity());
    placed->SetLocalScale({role.uiModelScale, role.uiModelScale, role.uiModelScale});
    model = placed->Handle();
    if (rotation) rotation->BindModel(placed);
}

void RoleModelLoader::PutOnUiLayer(engine::Node& model) {
    model.SetLayer(kUiLayer);
    for (const engine::Node::Ptr& child : model.Children()) PutOnUiLayer(*child);
}

bool RoleModelLoader::ShowPortrait(engine::Image* portrait, const RoleCfg& role) {
    if (!portrait) return false;
    const AtlasSprite* sprite = role.icon.empty() ? nullptr : AtlasCache::GetSprite(role.icon);
    if (!sprite) engine::Log::Warning("ui", "the picture of role " + role.id + " is not in the atlases: " + role.icon);
    portrait->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    // A missing sprite hides the node, and a later role that has a picture shows it again.
    portrait->GetNode().SetActive(sprite != nullptr);
    return sprite != nullptr;
}

}  // namespace quillfen
