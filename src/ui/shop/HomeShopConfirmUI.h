// HomeShopConfirmUI: asks the player to confirm the purchase of one home shop
// good: its name, icon, content text and today's price, coloured by whether
// the gems cover it (drawn once, in Setup). Confirm buys the good with gems
// through the home shop system and closes; short gems are refused with a
// sound and a tip and the screen stays open. The document-link group opens the
// privacy policy and terms of service.
//
// Template references: "nameTxt", "iconImg", "contentTxt", "currencyImg", "priceTxt",
// "confirmBtn", "closeBtn", "iosDetailGroup", "iosPrivacyBtn", "iosServiceBtn".
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class ShopCfg;

class HomeShopConfirmUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "HomeShopConfirmUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    void Setup(const ShopCfg& good);
    void OnClickConfirm();
    void OnClickPrivacy();
    void OnClickService();

    const ShopCfg* Good() const { return shopCfg_; }

    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Image> iconImg;
    engine::ComponentRef<engine::Text> contentTxt;
    engine::ComponentRef<engine::Image> currencyImg;
    engine::ComponentRef<engine::Text> priceTxt;
    engine::ComponentRef<engine::Button> confirmBtn;
    engine::ComponentRef<engine::Button> closeBtn;
    engine::NodeHandle iosDetailGroup;
    engine::ComponentRef<engine::Button> iosPrivacyBtn;
    engine::ComponentRef<engine::Button> iosServiceBtn;

private:
    ButtonBindings buttons_;
    // The shown good's buttons: each setup binds them anew.
    ButtonBindings goodButtons_;
    void PlaySound(std::string_view name);

    const ShopCfg* shopCfg_ = nullptr;
};

}  // namespace quillfen
