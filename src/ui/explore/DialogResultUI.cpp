/*
 * Shows the outcome of a dialog choice and sends the player's answer back to the dialog system.
 * Setup fills the texts, picks a group template by result type, places a copy under the result
 * point and keeps a reference to its group component. That reference decides what a press on
 * finish does: without a group an empty answer goes out, while a group must first report itself
 * handled. The press does not close the screen itself; the DialogFinished event does, through the
 * listener added on opening.
 */
#include "ui/explore/DialogResultUI.h"

#include "assets/AssetBundleManager.h"
#include "config/DialogInfoCfg.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "explore/ExploreEventKeys.h"
#include "explore/dialog/DialogResultInfo.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/explore/ResultBaseGroup.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void DialogResultUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("titleTxt", titleTxt);
    r.Bind("resTxt", resTxt);
    r.Bind("resultPoint", resultPoint);
    r.Bind("noEffectTxt", noEffectTxt);
    r.Bind("finishBtn", finishBtn);
}

void DialogResultUI::OnOpen() {
    listeners_.Add(ExploreEventKeys::DialogFinished, this, &DialogResultUI::OnDialogFinished);
    buttons_.Clear();
    buttons_.Click(finishBtn.Get(), [this] { OnClickFinish(); });
}

void DialogResultUI::OnClose() {
    listeners_.Clear();
}

void DialogResultUI::OnDestroy() {
    OnClose();
    UIBase::OnDestroy();
}

// Several types share a template because the group later receives the whole result in its own
// Setup: Coin and HP, for example, both give the resource group. A type not listed falls to the
// default, so its result shows the no-effect text and finishes with an empty answer.
std::string_view DialogResultUI::GroupPath(DialogResTypes type) {
    switch (type) {
        case DialogResTypes::Coin:
        case DialogResTypes::HP:
        case DialogResTypes::BaseIncome:
        case DialogResTypes::Interest:
        case DialogResTypes::Exp:
            return "Prefab/UI/ResultResourceGroup";
        case DialogResTypes::GainRandomRole:
        case DialogResTypes::LoseRandomRole:
        case DialogResTypes::UpgradeRandomRole:
        case DialogResTypes::DowngradeRandomRole:
            return "Prefab/UI/ResultRandomRoleGroup";
        case DialogResTypes::SelectGainRole:
        case DialogResTypes::SelectLoseRole:
        case DialogResTypes::SelectUpgradeRole:
        case DialogResTypes::SelectDowngradeRole:
            return "Prefab/UI/ResultSelectRoleGroup";
        case DialogResTypes::SelectLoseRoleInterest:
        case DialogResTypes::SelectDowngradeRoleBaseIncome:
            return "Prefab/UI/ResultSelectRoleRewardGroup";
        case DialogResTypes::AddHonor:
            return "Prefab/UI/ResultAddHonorGroup";
        case DialogResTypes::SelectGainEquipment:
            return "Prefab/UI/ResultSelectEquipmentGroup";
        default:
            return {};
    }
}

void DialogResultUI::Setup(const DialogInfoCfg* dialog, const DialogResultInfo& result) {
    if (engine::Text* t = titleTxt.Get(); t && dialog) t->SetText(Localization::GetText(dialog->name));
    if (engine::Text* t = resTxt.Get()) t->SetText(Localization::GetText(result.resultText));
    BuildResultGroup(result);
}

void DialogResultUI::ShowNoGroup() {
    // Dropping the reference matters as much as showing the text: OnClickFinish takes an empty
    // reference to mean that no pick is needed.
    resultGroup_ = {};
    if (engine::Text* t = noEffectTxt.Get()) t->GetNode().SetActive(true);
}

void DialogResultUI::BuildResultGroup(const DialogResultInfo& result) {
    const std::string_view path = GroupPath(result.resType);
    if (path.empty()) {
        ShowNoGroup();
        return;
    }
    // A template that does not load or carries no group plays as no group, so the finish still works.
    engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(path);
    ResultBaseGroup* group = copy ? copy->GetComponent<ResultBaseGroup>() : nullptr;
    engine::Node* point = resultPoint.Get();
    if (!group || !point) {
        engine::Log::Error(UIManager::kChannel, "The result group \"" + std::string(path) +
                                                    "\" does not load or has no group; the result shows no effect");
        ShowNoGroup();
        return;
    }
    if (engine::Text* t = noEffectTxt.Get()) t->GetNode().SetActive(false);
    // The raw pointer was read from the copy before the move below empties it. The node then
    // belongs to the result point, and this screen keeps only a reference to the group.
    resultGroup_ = group;
    copy->SetActive(true);
    engine::Node* placed = point->AddChild(std::move(copy), true);
    // Set after the attach, so the copy stands at the point's origin at scale 1 whatever transform
    // it brought along.
    placed->SetLocalPosition({0.0f, 0.0f, 0.0f});
    placed->SetLocalScale({1.0f, 1.0f, 1.0f});
    group->Setup(result);
}

void DialogResultUI::OnClickFinish() {
    // Fetched anew on a press and possibly null; without a system no answer is sent, though an
    // incomplete pick still shows its tip.
    ExploreDialogSystem* system = ExploreDialogScreens::DialogSystem();
    ResultBaseGroup* group = resultGroup_.Get();
    if (!group) {
        // No group: an empty answer, which every result accepts without a pick.
        if (system) system->ApplyChoice(std::vector<int>{});
        return;
    }
    if (!group->IsResultGroupHandled()) {
        UIManager::ShowTip(Localization::GetText(SelectErrorKey));
        return;
    }
    if (system) system->ApplyChoice(group->GetFinishArgs());
}

void DialogResultUI::OnDialogFinished() {
    Close();
}

}  // namespace quillfen
