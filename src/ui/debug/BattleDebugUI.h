// BattleDebugUI: the developer panel of a battle, in debug builds only (the
// battle HUD's debug button opens it on a long press). It adds 5 run
// experience or 20 coins through the running mode, forces the outcome of
// fights with two switches (quick win kills every monster role, quick lose
// every player role, at once during a fight and at the start of every later
// fight while the panel is open), and runs one-line commands from the debug
// item table: "<word> <level> <star>" puts a role card on the bench, "<word>
// <level>" puts an equipment item into the run's bag. Its toasts are fixed
// developer texts; they are not in the text table.
//
// Template references: "closeBtn", "addExpBtn", "addCoinBtn", "confirmBtn"
// (buttons), "quickWinBtn", "quickLoseBtn" (switches), "commandField" (a text
// input field), "commandTxt" (the field's text) and "commandHint" (its
// placeholder).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/SliderButton.h"

namespace quillfen {

class BattleDebugUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "BattleDebugUI";
    static constexpr std::string_view kChannel = "battle debug";

    static constexpr int kAddExp = 5;
    static constexpr int kAddCoin = 20;
    static constexpr float kKillDamage = 1e9f;

    // The panel's toasts (developer texts, not looked up).
    static constexpr std::string_view kIdError = "ID输入错误!";
    static constexpr std::string_view kEquipmentArgsError = "装备参数填写错误!";
    static constexpr std::string_view kEquipmentAdded = "装备添加成功";
    static constexpr std::string_view kRoleArgsError = "角色卡参数填写错误!";
    static constexpr std::string_view kRoleAdded = "角色卡添加成功!";
    static constexpr std::string_view kRoleRefused = "角色卡添加失败!";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnClickAddExp();
    void OnClickAddCoin();
    void OnValueChangeQuickWin(bool on);
    void OnValueChangeQuickLose(bool on);
    void OnClickConfirm();
    void ObserverEnterFight();

    // Runs the text of the command field.
    void ExecuteCommand();
    // Every run of white space becomes one space; an empty text is returned as it is.
    static std::string MergeSpace(std::string_view text);
    // A 32-bit signed decimal word (an optional sign, then digits); none otherwise.
    static std::optional<int> ParseNumber(std::string_view word);

    // The 1e9 hit on every role of one side of the current fight.
    static void KillMonsterRoles();
    static void KillPlayerRoles();

    engine::ComponentRef<engine::Button> closeBtn;
    engine::ComponentRef<engine::Button> addExpBtn;
    engine::ComponentRef<engine::Button> addCoinBtn;
    engine::ComponentRef<SliderButton> quickWinBtn;
    engine::ComponentRef<SliderButton> quickLoseBtn;
    engine::ComponentRef<engine::InputField> commandField;
    engine::ComponentRef<engine::Button> confirmBtn;
    engine::ComponentRef<engine::Text> commandTxt;
    engine::ComponentRef<engine::Text> commandHint;

private:
    ButtonBindings buttons_;
    void StopListening();

    EventSubscriptions listeners_;
};

}  // namespace quillfen
