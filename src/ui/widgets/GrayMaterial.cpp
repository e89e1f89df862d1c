#include "ui/widgets/GrayMaterial.h"

#include "assets/AssetBundleManager.h"
#include "battle/fx/effects/Materials.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace quillfen {
namespace {

// The set's node is kept outside every scene, so scene loads leave it alone.
// Never destroyed: at exit statics reach one another in no fixed order.
engine::Node::Ptr& CachedSet() {
    static auto* set = new engine::Node::Ptr();
    return *set;
}

// The loaded set, or null when its template is missing (logged once per try).
Materials* MaterialSet() {
    engine::Node::Ptr& cached = CachedSet();
    if (!cached) {
        engine::Node::Ptr node = AssetBundleManager::InstantiateAsset(GrayMaterial::kMaterialSetPath);
        Materials* set = node ? node->GetComponent<Materials>() : nullptr;
        if (!set) {
            engine::Log::Error("ui", std::string("No material set at ") + std::string(GrayMaterial::kMaterialSetPath));
            return nullptr;
        }
        set->Setup();
        cached = std::move(node);
    }
    return cached->GetComponent<Materials>();
}

}  // namespace

void GrayMaterial::SetGray(engine::Image& image, bool gray) {
    if (!gray) {
        image.SetMaterial(nullptr);
        return;
    }
    Materials* set = MaterialSet();
    // No set, or no grey entry in it: the image draws as it is.
    image.SetMaterial(set ? set->GetMaterial(kGrayName) : nullptr);
}

bool GrayMaterial::IsGray(const engine::Image& image) {
    Materials* set = MaterialSet();
    if (!set) return false;
    const auto grey = set->GetMaterial(kGrayName);
    return grey && image.GetMaterial() == grey;
}

void GrayMaterial::ResetCache() {
    CachedSet().reset();
}

}  // namespace quillfen
