#include "ui/widgets/WidgetPrefabTypes.h"

#include <memory>

#include "battle/fx/FxPrefabTypes.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/UiPrefabTypes.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/roles/RoleCardItem.h"
#include "ui/roles/RoleChipView.h"
#include "ui/roles/RoleStarView.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/Arrow.h"
#include "ui/widgets/CommonCurrencyBar.h"
#include "ui/widgets/CommonPlayerLevelBar.h"
#include "ui/widgets/EventThroughView.h"
#include "ui/widgets/ImageBg.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/LongTouchButton.h"
#include "ui/widgets/ModelRotationView.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RadarView.h"
#include "ui/widgets/SliderButton.h"
#include "ui/widgets/TextSizeFitter.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UIButtonEffect.h"
#include "ui/widgets/UITextBinder.h"
#include "ui/widgets/UI_CenterMono.h"
#include "ui/widgets/UI_Prefab.h"

namespace quillfen {
namespace {

using Factory = engine::PrefabRegistry::Factory;

template <class T>
Factory Plain() {
    return [](const engine::PrefabProperties&) { return std::make_shared<T>(); };
}

std::shared_ptr<engine::Component> MakeRadar(const engine::PrefabProperties& p) {
    auto radar = std::make_shared<RadarView>();
    radar->SetColor(p.GetColor("color", radar->GetColor()));
    radar->SetRaycastTarget(p.GetBool("raycastTarget", radar->RaycastTarget()));
    radar->isFill = p.GetBool("isFill", radar->isFill);
    radar->fillPercent = p.GetFloat("fillPercent", radar->fillPercent);
    radar->angleOffset = p.GetFloat("angleOffset", radar->angleOffset);
    radar->useStateLine = p.GetBool("useStateLine", radar->useStateLine);
    radar->lineColor = p.GetColor("lineColor", radar->lineColor);
    radar->lineWidth = p.GetFloat("lineWidth", radar->lineWidth);
    radar->lineLength = p.GetFloat("lineLength", radar->lineLength);
    if (p.Has("values")) {
        const nlohmann::json& list = p.Json().at("values");
        bool numbers = list.is_array();
        for (const nlohmann::json& v : numbers ? list : nlohmann::json::array()) numbers = numbers && v.is_number();
        if (numbers) {
            for (const nlohmann::json& v : list) radar->values.push_back(v.get<float>());
        } else {
            p.Warn("values", "expected an array of numbers");
        }
    }
    return radar;
}

std::shared_ptr<engine::Component> MakeTextSizeFitter(const engine::PrefabProperties& p) {
    auto fitter = std::make_shared<TextSizeFitter>();
    fitter->maxSize = p.GetInt("maxSize", fitter->maxSize);
    fitter->minSize = p.GetInt("minSize", fitter->minSize);
    if (fitter->minSize > fitter->maxSize) p.Warn("minSize", "is above maxSize");
    return fitter;
}

std::shared_ptr<engine::Component> MakeLongTouch(const engine::PrefabProperties& p) {
    auto button = std::make_shared<LongTouchButton>();
    button->longTouchTime = p.GetFloat("longTouchTime", button->longTouchTime);
    return button;
}

std::shared_ptr<engine::Component> MakeTextBinder(const engine::PrefabProperties& p) {
    auto binder = std::make_shared<UITextBinder>();
    binder->textID = p.GetString("textID", "");
    return binder;
}

struct Entry {
    std::string_view name;
    Factory factory;
};

std::vector<Entry> Entries() {
    return {
        {CommonCurrencyBar::ClassName, Plain<CommonCurrencyBar>()},
        {CommonPlayerLevelBar::ClassName, Plain<CommonPlayerLevelBar>()},
        {ModelRotationView::ClassName, Plain<ModelRotationView>()},
        {UI_Prefab::ClassName, Plain<UI_Prefab>()},
        {UI_CenterMono::ClassName, Plain<UI_CenterMono>()},
        {EventThroughView::ClassName, Plain<EventThroughView>()},
        {UIArrow::ClassName, Plain<UIArrow>()},
        {Arrow::ClassName, Plain<Arrow>()},
        {ImageBg::ClassName, Plain<ImageBg>()},
        {UIButtonEffect::ClassName, Plain<UIButtonEffect>()},
        {RadarView::ClassName, &MakeRadar},
        {ProgressBar::ClassName, Plain<ProgressBar>()},
        {TextSizeFitter::ClassName, &MakeTextSizeFitter},
        {SliderButton::ClassName, Plain<SliderButton>()},
        {LongTouchButton::ClassName, &MakeLongTouch},
        {UITextBinder::ClassName, &MakeTextBinder},
        {ItemView::ClassName, Plain<ItemView>()},
        {RoleView::ClassName, Plain<RoleView>()},
        {RoleStarView::ClassName, Plain<RoleStarView>()},
        {RoleCardItem::ClassName, Plain<RoleCardItem>()},
        {RoleChipView::ClassName, Plain<RoleChipView>()},
    };
}

}  // namespace

void WidgetPrefabTypes::Register() {
    engine::UiPrefabTypes::Register();
    UIFrameworkPrefabTypes::Register();
    FxPrefabTypes::Register();
    for (Entry& entry : Entries()) {
        if (!engine::PrefabRegistry::IsRegistered(entry.name)) {
            engine::PrefabRegistry::Register(std::string(entry.name), std::move(entry.factory));
        }
    }
}

std::vector<std::string> WidgetPrefabTypes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

}  // namespace quillfen
