// ResourceDialogUI: asks the player to confirm spending a currency: title,
// message, a confirm button with the caller's label, the currency's icon and
// a "cost/owned" line whose cost turns red when the player has too little.
// It spends nothing itself: the caller's confirm callback does, and its false
// keeps the dialog open. Owned by its node; the UI manager creates and closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/CurrencyType.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class ResourceDialogUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "ResourceDialogUI";
    static constexpr std::string_view kCoinIcon = "Common/icon_coin";
    static constexpr std::string_view kGemIcon = "Common/icon_gem";
    static constexpr std::string_view kBattleCoinIcon = "Battle/scene_icon_coin";
    // The cost line: the price, then what the player holds ("3 (you have 11)").
    static constexpr std::string_view CostKey = "UI_CostOwned";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    // Wires the confirm and close controls, as the template names them.
    void Awake() override;

    // Stores both callbacks, then the display set-up.
    void Setup(std::string_view title, std::string_view content, std::optional<std::string> buttonText,
               std::int32_t cost, std::int32_t owned, std::function<bool()> onConfirm, std::function<void()> onClose,
               CurrencyType currency, bool allowUnaffordable);
    // The display set-up; the callbacks stay as they are.
    void Setup(std::string_view title, std::string_view content, std::optional<std::string> buttonText,
               std::int32_t cost, std::int32_t owned, CurrencyType currency, bool allowUnaffordable);

    static std::string_view IconOf(CurrencyType currency);

    void OnClickConfirm();
    void OnClickClose();

    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> contentTxt;
    engine::ComponentRef<engine::Text> buttonTxt;
    engine::ComponentRef<engine::Text> costTxt;
    engine::ComponentRef<engine::Button> confirmBtn;
    engine::ComponentRef<engine::Image> goldOrGem;
    // The control that dismisses the dialog.
    engine::ComponentRef<engine::Button> closeBtn;
    std::function<bool()> OnUIConfirm;
    std::function<void()> OnUIClose;

private:
    ButtonBindings buttons_;
};

}  // namespace quillfen
