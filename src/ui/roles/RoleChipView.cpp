#include "ui/roles/RoleChipView.h"

#include <string>

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"

namespace quillfen {

void RoleChipView::BindReferences(engine::PrefabReferences& r) {
    r.Bind("frameImg", frameImg);
    r.Bind("iconImg", iconImg);
    r.Bind("countTxt", countTxt);
}

void RoleChipView::Setup(std::string_view roleBaseId, std::int32_t count) {
    const std::string firstForm = std::string(roleBaseId) + "_1";
    const RoleCfg* cfg = ConfigTables::Get<RoleCfg>(firstForm);
    if (!cfg) engine::Log::Error("ui", "RoleChipView: no role row " + firstForm);
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = cfg ? AtlasCache::GetSprite(cfg->icon) : nullptr;
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
    if (engine::Text* text = countTxt.Get()) text->SetText("x" + std::to_string(count));
}

}  // namespace quillfen
