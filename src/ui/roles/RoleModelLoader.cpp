#include "ui/roles/RoleModelLoader.h"

#include <string>

#include "assets/AssetBundleManager.h"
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
        if (point) engine::Log::Warning("ui", "the model of role " + role.id + " cannot be made: " + role.model);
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

}  // namespace quillfen
