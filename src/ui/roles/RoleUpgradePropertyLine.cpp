/*
 * Writes one property's values for a chain of star forms, now and one level later, into two
 * parallel lists of texts. Setup follows upgradeId from the given form, and each form's star level
 * picks both the text column and the growth amount. Base values come from each form's own row,
 * while the growth is passed in already summed by the caller. Copies are first made with the
 * source's references and then redirected in OnCloned.
 */
#include "ui/roles/RoleUpgradePropertyLine.h"

#include <set>
#include <string>

#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "ui/roles/RoleGrowth.h"
#include "ui/roles/ViewHelpers.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// The index is not checked here, so the caller must have tested it against the list's size. An
// unbound text is skipped.
void Write(const std::vector<engine::ComponentRef<engine::Text>>& texts, std::size_t index, std::string value) {
    if (engine::Text* text = texts[index].Get()) text->SetText(std::move(value));
}

}  // namespace

void RoleUpgradePropertyLine::BindReferences(engine::PrefabReferences& r) {
    r.Bind("nameTxt", nameTxt);
    r.BindList("formTxt", formTxt);
    r.BindList("toTxt", toTxt);
}

std::shared_ptr<engine::Component> RoleUpgradePropertyLine::Clone() const {
    auto copy = std::make_shared<RoleUpgradePropertyLine>();
    copy->nameTxt = nameTxt;
    copy->formTxt = formTxt;
    copy->toTxt = toTxt;
    return copy;
}

void RoleUpgradePropertyLine::OnCloned(const engine::CloneMap& map) {
    nameTxt = views::Remap(nameTxt, map);
    for (auto& text : formTxt) text = views::Remap(text, map);
    for (auto& text : toTxt) text = views::Remap(text, map);
}

void RoleUpgradePropertyLine::Setup(const RoleCfg& role, int level, PropertyId property,
                                    std::span<const float> flatGrowth, std::span<const float> percentGrowth) {
    const int maxLevel = RoleGrowth::MaxLevelOf(role, "RoleUpgradePropertyLine");
    if (engine::Text* name = nameTxt.Get()) name->SetText(UiFormat::GetPropertyName(property));
    std::set<const RoleCfg*> seen;
    // The insert fails for a form already visited, which ends the walk if upgradeId leads back
    // into the chain.
    for (const RoleCfg* form = &role; form && seen.insert(form).second;
         form = ConfigTables::Get<RoleCfg>(form->upgradeId)) {
        const int star = form->level;
        // Star 2 uses index 1 in all four lists. Star 0 would wrap to a huge index, so the test
        // below also asks for a star of at least 1.
        const auto i = static_cast<std::size_t>(star - 1);
        if (star < 1 || i >= flatGrowth.size() || i >= percentGrowth.size() || i >= formTxt.size() ||
            i >= toTxt.size()) {
            // A star the line has no column for: the walk stops rather than write past it.
            engine::Log::Warning(
                "ui", "RoleUpgradePropertyLine: no column for star " + std::to_string(star) + " of " + form->id);
            break;
        }
        const float base = UiFormat::GetCfgPropertyValue(property, *form);
        const float flatNow = RoleGrowth::Scaled(flatGrowth[i], level, maxLevel);
        const float bonusNow = RoleGrowth::Scaled(percentGrowth[i], level, maxLevel);
        const float flatNext = RoleGrowth::Scaled(flatGrowth[i], level + 1, maxLevel);
        const float bonusNext = RoleGrowth::Scaled(percentGrowth[i], level + 1, maxLevel);
        // The flat growth joins the base before formatting, while the percentage goes in
        // separately: base 100 with a flat growth of 20 is handed over as 120 plus the bonus.
        Write(formTxt, i, UiFormat::FormatPropertyValue(property, base + flatNow, bonusNow));
        Write(toTxt, i, UiFormat::FormatPropertyValue(property, base + flatNext, bonusNext));
    }
}

}  // namespace quillfen
