// DialogResultUI: what the player's choice at an explore dialog did: the
// dialog's title, the result's sentence and one result group chosen by the
// result type (resources, a random role, an honor, or a pick of roles, roles
// with a reward, or equipment), or the no-effect text. The finish button
// hands the group's answer to ExploreDialogSystem::ApplyChoice; an
// incomplete pick shows the tip "UI_dialog_select_err". The screen closes
// when the dialog step ends.
//
// Template references: "titleTxt", "resTxt", "resultPoint", "noEffectTxt",
// "finishBtn" (its click finishes).
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class DialogInfoCfg;
class ResultBaseGroup;
enum class DialogResTypes : std::int32_t;
struct DialogResultInfo;

class DialogResultUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "DialogResultUI";
    static constexpr std::string_view SelectErrorKey = "UI_dialog_select_err";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    // A screen taken down without its close (the UI root goes) leaves no listener behind.
    void OnDestroy() override;

    // Once per opening; the dialog is null when its row is gone (the title stays as the template has it).
    void Setup(const DialogInfoCfg* dialog, const DialogResultInfo& result);
    void OnClickFinish();
    void OnDialogFinished();

    // The group template's path for a result type; empty for a type without a group.
    static std::string_view GroupPath(DialogResTypes type);

    // Test seam: the dialog result tests read the group shown.
    ResultBaseGroup* ResultGroup() const { return resultGroup_.Get(); }

    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> resTxt;
    engine::NodeHandle resultPoint;
    engine::ComponentRef<engine::Text> noEffectTxt;
    engine::ComponentRef<engine::Button> finishBtn;

private:
    void BuildResultGroup(const DialogResultInfo& result);
    void ShowNoGroup();

    engine::ComponentRef<ResultBaseGroup> resultGroup_;
    EventSubscriptions listeners_;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
