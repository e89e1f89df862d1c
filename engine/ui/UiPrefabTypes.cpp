/*
 * Binds prefab type names to factories that make a UI component and fill it from a template's
 * properties. Register calls Add once per type; Add stores a closure in PrefabRegistry, and the
 * reader inside it runs later, whenever that factory is called. ReadGraphic, AnchorOf and
 * ImageTypeOf serve the Image and Text readers. A property that is absent falls back either on the
 * new component's own getter or on a literal written here.
 */
#include "engine/ui/UiPrefabTypes.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/physics/PhysicsRaycaster.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace quillfen::engine {
namespace {

// The first registration of a name wins, so a repeated call changes nothing. T must be
// default-constructible and derive from Component, and read must accept a T& and the properties.
template <class T, class Read>
void Add(const char* name, Read read) {
    if (PrefabRegistry::IsRegistered(name)) return;
    // The reader is captured by value because the factory outlives this call and the lambda passed
    // to it.
    PrefabRegistry::Register(name, [read](const PrefabProperties& p) -> std::shared_ptr<Component> {
        auto c = std::make_shared<T>();
        read(*c, p);
        return c;
    });
}

// Passing the current value as the fallback turns an absent property into a write of what is
// already there, so the component's own defaults stand.
void ReadGraphic(Graphic& g, const PrefabProperties& p) {
    g.SetColor(p.GetColor("color", g.GetColor()));
    g.SetRaycastTarget(p.GetBool("raycastTarget", g.RaycastTarget()));
}

// Matches the whole name, case included: "LowerRight" walks to the ninth entry, while "lowerRight"
// matches none, warns and gives UpperLeft. An absent property reads as "UpperLeft", hits the first
// entry and gives no warning.
TextAnchor AnchorOf(const PrefabProperties& p) {
    static constexpr std::array<std::pair<const char*, TextAnchor>, 9> kNames{{
        {"UpperLeft", TextAnchor::UpperLeft},
        {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},
        {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter},
        {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},
        {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    }};
    const std::string name = p.GetString("alignment", "UpperLeft");
    for (const auto& [text, anchor] : kNames) {
        if (name == text) return anchor;
    }
    p.Warn("alignment", "is not a text anchor name");
    return TextAnchor::UpperLeft;
}

// An unknown name such as "Slice" falls through the three tests, warns and gives Simple; an absent
// one reaches the same return without a warning.
ImageType ImageTypeOf(const PrefabProperties& p) {
    const std::string name = p.GetString("type", "Simple");
    if (name == "Sliced") return ImageType::Sliced;
    if (name == "Tiled") return ImageType::Tiled;
    if (name == "Filled") return ImageType::Filled;
    if (name != "Simple") p.Warn("type", "is not an image type name");
    return ImageType::Simple;
}

}  // namespace

void UiPrefabTypes::Register() {
    Add<RectTransform>("RectTransform", [](RectTransform& r, const PrefabProperties& p) {
        // Anchors, pivot and size first: the anchored position is taken against them.
        r.SetAnchors(p.GetVector2("anchorMin", r.AnchorMin()), p.GetVector2("anchorMax", r.AnchorMax()));
        r.SetPivot(p.GetVector2("pivot", r.Pivot()));
        r.SetSizeDelta(p.GetVector2("sizeDelta", r.SizeDelta()));
        r.SetAnchoredPosition(p.GetVector2("anchoredPosition", r.AnchoredPosition()));
    });
    Add<Canvas>("Canvas", [](Canvas& c, const PrefabProperties& p) {
        c.SetSortingOrder(p.GetInt("sortingOrder", 0));
        c.SetOverrideSorting(p.GetBool("overrideSorting", false));
    });
    Add<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, const PrefabProperties& p) {
        // Only true acts here: false or absent leaves the mode the scaler was constructed with.
        if (p.GetBool("constantPixelSize", false)) s.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        s.SetReferenceResolution(p.GetVector2("referenceResolution", s.ReferenceResolution()));
        s.SetMatchWidthOrHeight(p.GetFloat("match", s.MatchWidthOrHeight()));
    });
    Add<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const PrefabProperties& p) {
        g.SetAlpha(p.GetFloat("alpha", 1.0f));
        g.SetInteractable(p.GetBool("interactable", true));
        g.SetBlocksRaycasts(p.GetBool("blocksRaycasts", true));
        g.SetIgnoreParentGroups(p.GetBool("ignoreParentGroups", false));
    });
    Add<Image>("Image", [](Image& i, const PrefabProperties& p) {
        ReadGraphic(i, p);
        i.SetSprite(SpriteRef::FromPath(p.GetString("sprite", "")));
        i.SetType(ImageTypeOf(p));
        i.SetFillAmount(p.GetFloat("fillAmount", 1.0f));
    });
    Add<Text>("Text", [](Text& t, const PrefabProperties& p) {
        ReadGraphic(t, p);
        t.SetText(p.GetString("text", ""));
        t.SetFontSize(p.GetInt("fontSize", t.FontSize()));
        t.SetFont(p.GetString("font", t.Font()));
        t.SetAlignment(AnchorOf(p));
        t.SetRichText(p.GetBool("richText", true));
        // Only the exact word "Overflow" changes the mode; with any other value the text keeps the
        // one it was made with.
        if (p.GetString("overflow", "Wrap") == "Overflow") t.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        t.SetBestFitMinSize(p.GetInt("bestFitMinSize", 0));
    });
    Add<Button>("Button",
                [](Button& b, const PrefabProperties& p) { b.SetInteractable(p.GetBool("interactable", true)); });
    Add<Slider>("Slider", [](Slider& s, const PrefabProperties& p) {
        // Range and whole-number mode go in before the value, so the value setter meets the final
        // limits: with minValue 10, maxValue 20 and value 15, the range is already 10 to 20 when
        // 15 arrives.
        s.SetRange(p.GetFloat("minValue", 0.0f), p.GetFloat("maxValue", 1.0f));
        s.SetWholeNumbers(p.GetBool("wholeNumbers", false));
        s.SetValueWithoutNotify(p.GetFloat("value", 0.0f));
        s.SetInteractable(p.GetBool("interactable", true));
    });
    Add<Toggle>("Toggle", [](Toggle& t, const PrefabProperties& p) {
        t.SetIsOnWithoutNotify(p.GetBool("isOn", t.IsOn()));
        t.SetInteractable(p.GetBool("interactable", t.Interactable()));
    });
    Add<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, const PrefabProperties& p) {
        g.SetAllowSwitchOff(p.GetBool("allowSwitchOff", g.AllowSwitchOff()));
    });
    Add<InputField>("InputField", [](InputField& f, const PrefabProperties& p) {
        // 0 or less: no limit.
        const int limit = p.GetInt("characterLimit", 0);
        if (limit > 0) f.SetCharacterLimit(limit);
    });
    // This type and the next two read no properties, but Add still needs a reader, so each passes
    // an empty one.
    Add<GraphicRaycaster>("GraphicRaycaster", [](GraphicRaycaster&, const PrefabProperties&) {});
    Add<PhysicsRaycaster>("PhysicsRaycaster", [](PhysicsRaycaster&, const PrefabProperties&) {});
    Add<EventSystem>("EventSystem", [](EventSystem&, const PrefabProperties&) {});
}

}  // namespace quillfen::engine
