/*
 * Shows one newly gained role at a time and walks through the waiting ones on each OK. Setup
 * records the text colours and binds the button, then ShowRole restarts the entrance tweens, looks
 * up the role and loads its model. OnClickOk pops the next id and goes back through ShowRole, or
 * drops the model and closes. Because the colours are taken only in Setup, it has to run before
 * any role is shown.
 */
#include "ui/roles/GetNewRoleUI.h"

#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Tweens.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/roles/RoleModelLoader.h"
#include "ui/widgets/ModelRotationView.h"
#include "ui/widgets/RadarView.h"

namespace quillfen {
namespace {

// Fades only the alpha to 1 and leaves the rest of the text's colour alone. The callbacks hold a
// component reference instead of the raw text, so each call looks the text up again and does
// nothing to it when there is none.
engine::Tween FadeTextIn(engine::Text& text, float seconds) {
    engine::ComponentRef<engine::Text> ref(&text);
    return engine::Tweens::ColorAlpha([ref] { return ref.Get() ? ref.Get()->GetColor() : engine::Color{}; },
                                      [ref](engine::Color c) {
                                          if (engine::Text* t = ref.Get()) t->SetColor(c);
                                      },
                                      1.0f, seconds)
        .SetLink(text);
}

}  // namespace

void GetNewRoleUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("titleTxt", titleTxt);
    r.Bind("nameTxt", nameTxt);
    r.Bind("radarGroup", radarGroup);
    r.Bind("raderView", raderView);
    r.Bind("modelRotatiionView", modelRotatiionView);
    r.Bind("modelPoint", modelPoint);
    r.Bind("rolePortrait", rolePortrait);
    r.Bind("okBtn", okBtn);
}

void GetNewRoleUI::Setup(const std::string& roleId) {
    // Keeps the text's own colour with alpha 0, the state every fade starts from.
    if (engine::Text* t = titleTxt.Get()) titleColor_ = t->GetColor().WithAlpha(0.0f);
    if (engine::Text* t = nameTxt.Get()) nameColor_ = t->GetColor().WithAlpha(0.0f);
    buttons_.Clear();
    buttons_.Click(okBtn.Get(), [this] { OnClickOk(); });
    ShowRole(roleId);
}

void GetNewRoleUI::ShowRole(const std::string& roleId) {
    // A role shown while the last one still fades in starts from the beginning.
    for (engine::Tween& tween : showTweens_) tween.Kill();
    showTweens_.clear();
    engine::Text* title = titleTxt.Get();
    engine::Text* name = nameTxt.Get();
    engine::CanvasGroup* radar = radarGroup.Get();
    if (title) {
        title->SetColor(titleColor_);
        // The tween moves x alone, so y and z come from this start: the title runs from -690 to
        // -587, while the name goes the other way, from -270 to -380.
        title->GetNode().SetLocalPosition(kTitleStart);
        showTweens_.push_back(FadeTextIn(*title, kShowSeconds));
        showTweens_.push_back(engine::Tweens::LocalMoveX(title->GetNode(), kTitleEndX, kShowSeconds));
    }
    if (name) {
        name->SetColor(nameColor_);
        name->GetNode().SetLocalPosition(kNameStart);
        showTweens_.push_back(FadeTextIn(*name, kShowSeconds));
        showTweens_.push_back(engine::Tweens::LocalMoveX(name->GetNode(), kNameEndX, kShowSeconds));
    }
    if (radar) {
        radar->SetAlpha(0.0f);
        engine::ComponentRef<engine::CanvasGroup> ref(radar);
        showTweens_.push_back(engine::Tweens::Float([ref] { return ref.Get() ? ref.Get()->Alpha() : 1.0f; },
                                                    [ref](float a) {
                                                        if (engine::CanvasGroup* g = ref.Get()) g->SetAlpha(a);
                                                    },
                                                    1.0f, kShowSeconds)
                                  .SetLink(*radar));
    }
    role_ = ConfigTables::Get<RoleCfg>(roleId + "_1");
    if (!role_) {
        engine::Log::Warning("ui", "GetNewRoleUI: no first-star row for role " + roleId);
        if (name) name->SetText(roleId);
        // The previous role's model and picture would otherwise stand under this role's id.
        RoleModelLoader::Drop(model_);
        if (engine::Image* portrait = rolePortrait.Get()) portrait->GetNode().SetActive(false);
        return;
    }
    if (name) name->SetText(Localization::GetText(role_->name));
    if (RadarView* chart = raderView.Get()) {
        // Growth rows are keyed by the plain id, without the star suffix; a missing one clears the
        // chart instead of leaving the last role's shape.
        const RoleUpgradeCfg* growth = ConfigTables::Get<RoleUpgradeCfg>(roleId);
        chart->values = growth ? growth->radarValues : std::vector<float>{};
        chart->SetVerticesDirty();
    }
    LoadModel();
}

// Needs a non-null role_, which ShowRole ensures by returning early when the lookup fails.
void GetNewRoleUI::LoadModel() {
    RoleModelLoader::Load(model_, modelPoint.Get(), modelRotatiionView.Get(), *role_);
    if (engine::Node* model = model_.Get()) SetLayerRecursive(*model);
    RoleModelLoader::ShowPortrait(rolePortrait.Get(), *role_);
}

void GetNewRoleUI::SetLayerRecursive(engine::Node& model) const {
    RoleModelLoader::PutOnUiLayer(model);
}

void GetNewRoleUI::OnClickOk() {
    RoleCollectionSystem* roles = LobbySystems::GetSystem<RoleCollectionSystem>();
    const std::optional<std::string> next = roles ? roles->PopNewRole() : std::nullopt;
    if (next) {
        // Calling Setup here would clear the button binding whose callback is running.
        ShowRole(*next);
        return;
    }
    RoleModelLoader::Drop(model_);
    Close();
}

}  // namespace quillfen
