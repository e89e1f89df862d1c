/*
 * Connects the class names used in prefab templates with the functions that build the components.
 * Types that need no properties at creation share the engine's plain factory, while those with
 * tunable values have a Make function that reads them from the template. One table feeds both
 * registration and the list of names, so the two cannot drift apart. References to nodes and other
 * components are not read here.
 */
#include "ui/widgets/WidgetPrefabTypes.h"

#include <memory>

#include "battle/fx/FxPrefabTypes.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/prefab/PrefabTypeList.h"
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

std::shared_ptr<engine::Component> MakeRadar(const engine::PrefabProperties& p) {
    auto radar = std::make_shared<RadarView>();
    // Each read passes the new object's own value as the fallback, so a property that the template
    // leaves out keeps the default set by the class, and that default is written in one place
    // only.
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
        // One bad entry rejects the whole list: for [1, "a", 3] the flag turns false at "a" and
        // stays false at 3. The loop picks its range once, before the first step, so the changing
        // flag does not switch lists midway; a value that is no array gives an empty range and
        // keeps the flag false.
        for (const nlohmann::json& v : numbers ? list : nlohmann::json::array()) numbers = numbers && v.is_number();
        if (numbers) {
            // Values are added only after the whole list has passed, so the radar never holds part
            // of a rejected one. An empty array passes too and adds nothing, without a warning.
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
    // This only warns, and both values stay as given. With minSize 50 and maxSize 40, the fitter's
    // shrinking loop does not run for a text at size 45.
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
    // A template without the property gives an empty key. The text to fill is a reference, not a
    // property, so it arrives through BindReferences instead.
    binder->textID = p.GetString("textID", "");
    return binder;
}

// Each row pairs a class's own ClassName with its factory. A type whose template properties must
// be read at creation needs a Make function here, as the plain factory is not given a reader for
// them.
std::vector<engine::PrefabType> Entries() {
    return {
        {CommonCurrencyBar::ClassName, &engine::PrefabTypeList::Plain<CommonCurrencyBar>},
        {CommonPlayerLevelBar::ClassName, &engine::PrefabTypeList::Plain<CommonPlayerLevelBar>},
        {ModelRotationView::ClassName, &engine::PrefabTypeList::Plain<ModelRotationView>},
        {UI_Prefab::ClassName, &engine::PrefabTypeList::Plain<UI_Prefab>},
        {UI_CenterMono::ClassName, &engine::PrefabTypeList::Plain<UI_CenterMono>},
        {EventThroughView::ClassName, &engine::PrefabTypeList::Plain<EventThroughView>},
        {UIArrow::ClassName, &engine::PrefabTypeList::Plain<UIArrow>},
        {Arrow::ClassName, &engine::PrefabTypeList::Plain<Arrow>},
        {ImageBg::ClassName, &engine::PrefabTypeList::Plain<ImageBg>},
        {UIButtonEffect::ClassName, &engine::PrefabTypeList::Plain<UIButtonEffect>},
        {RadarView::ClassName, &MakeRadar},
        {ProgressBar::ClassName, &engine::PrefabTypeList::Plain<ProgressBar>},
        {TextSizeFitter::ClassName, &MakeTextSizeFitter},
        {SliderButton::ClassName, &engine::PrefabTypeList::Plain<SliderButton>},
        {LongTouchButton::ClassName, &MakeLongTouch},
        {UITextBinder::ClassName, &MakeTextBinder},
        {ItemView::ClassName, &engine::PrefabTypeList::Plain<ItemView>},
        {RoleView::ClassName, &engine::PrefabTypeList::Plain<RoleView>},
        {RoleStarView::ClassName, &engine::PrefabTypeList::Plain<RoleStarView>},
        {RoleCardItem::ClassName, &engine::PrefabTypeList::Plain<RoleCardItem>},
        {RoleChipView::ClassName, &engine::PrefabTypeList::Plain<RoleChipView>},
    };
}

}  // namespace

void WidgetPrefabTypes::Register() {
    // The engine's UI types, the framework's and the effects' are registered along with the
    // widgets, so a caller needs only this one call for all four groups.
    engine::UiPrefabTypes::Register();
    UIFrameworkPrefabTypes::Register();
    FxPrefabTypes::Register();
    engine::PrefabTypeList::RegisterAll(Entries());
}

std::vector<std::string> WidgetPrefabTypes::Names() {
    // Covers the table above only; the three groups that Register adds first are not in this list.
    return engine::PrefabTypeList::NamesOf(Entries());
}

}  // namespace quillfen
