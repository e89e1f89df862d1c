/*
 * Shows one skill or fate row as an icon and opens the matching tooltip on a tap. The two Setup
 * overloads store a pointer to the row in one variant, and OnClickItem reads that variant to pick
 * the tooltip. The row is not copied, so it must stay alive for as long as the entry holds it.
 */
#include "ui/roles/RoleDetailSkillItem.h"

#include "assets/AtlasCache.h"
#include "config/FateCfg.h"
#include "config/SkillCfg.h"
#include "core/Localization.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/Button.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void RoleDetailSkillItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("iconImg", iconImg);
    if (r.Has("nameTxt")) r.Bind("nameTxt", nameTxt);
}

void RoleDetailSkillItem::Awake() {
    buttons_.Click(GetNode().GetComponent<engine::Button>(), [this] { OnClickItem(); });
}

// An empty path or a sprite missing from the atlases clears the image, so an entry that is set up
// again does not keep its former icon.
void RoleDetailSkillItem::ShowIcon(std::string_view path) {
    if (engine::Image* icon = iconImg.Get()) {
        const AtlasSprite* sprite = path.empty() ? nullptr : AtlasCache::GetSprite(path);
        icon->SetSprite(sprite ? sprite->Ref() : engine::SpriteRef{});
    }
}

void RoleDetailSkillItem::Setup(const SkillCfg& skill) {
    m_curCfg = &skill;
    ShowIcon(skill.icon);
}

void RoleDetailSkillItem::Setup(const FateCfg& fate) {
    m_curCfg = &fate;
    ShowIcon(fate.icon);
    if (engine::Text* name = nameTxt.Get()) name->SetText(Localization::GetText(fate.name));
}

void RoleDetailSkillItem::Clear() {
    m_curCfg = std::monostate{};
    ShowIcon({});
}

void RoleDetailSkillItem::OnClickItem() {
    UIManager::PlaySound("UI_CommonOpen");
    const engine::Node* point = detailPoint.Get();
    // Without an anchor the tooltip opens at the entry's own position.
    const engine::Vector3 position = point ? point->Position() : GetNode().Position();
    // After Clear neither branch matches, so the tap only plays the sound.
    if (const auto* skill = std::get_if<const SkillCfg*>(&m_curCfg)) {
        SkillDetailUI::ShowSkill(**skill, position, false);
    } else if (const auto* fate = std::get_if<const FateCfg*>(&m_curCfg)) {
        SkillDetailUI::ShowFate(**fate, position, false);
    }
}

}  // namespace quillfen
