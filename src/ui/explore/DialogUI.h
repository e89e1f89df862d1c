// DialogUI: the screen of an explore dialog node: the dialog's title and
// description and one button per offered option. A press hands the option's
// position in the dialog system's option list to ExploreDialogSystem::Choose;
// the screen hides its frame when the result is shown and closes when the
// dialog step ends. It holds no state of the step: the system keeps it.
//
// Template references: "titleTxt", "desTxt", "choiceItemTmpl" (a button with
// a direct child "Text" carrying the label), "choiceContent".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class DialogInfoCfg;

class DialogUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "DialogUI";
    static constexpr std::string_view OpenSound = "UI_CommonOpen";
    static constexpr std::string_view CloseSound = "UI_CommonClose";
    static constexpr float CloseSoundCooldown = 0.2f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    // A screen taken down without its close (the UI root goes) leaves no listener behind.
    void OnDestroy() override;

    // Once per opening, right after the system opened the screen.
    void Setup(const DialogInfoCfg& dialog, const std::vector<std::string>& options);

    void OnResultShown();
    void OnDialogFinished();

    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> desTxt;
    engine::NodeHandle choiceItemTmpl;
    engine::NodeHandle choiceContent;

private:
    ButtonBindings buttons_;
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    void RemoveListeners();
    // Chooses the first entry of the system's option list, as it stands now, equal to the id.
    static void OnClickOption(const std::string& optionId);
};

}  // namespace quillfen
