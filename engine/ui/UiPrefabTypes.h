// Registers the UI toolkit's components with the prefab registry, so screen
// and widget templates can be written as data. Safe to call more than once:
// a type already registered is left as it is. Called by the game's UI
// manager before it loads its first template, and by tests that instantiate
// UI prefabs.
//
// Properties (all optional; the component's defaults otherwise):
//   RectTransform  anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition ([x, y])
//   Canvas         sortingOrder (int), overrideSorting (bool)
//   CanvasScaler   referenceResolution ([w, h]), match (0..1), constantPixelSize (bool)
//   CanvasGroup    alpha, interactable, blocksRaycasts, ignoreParentGroups
//   Image          color ([r, g, b, a]), sprite ("Atlas/sprite"), raycastTarget, type
//                  ("Simple", "Sliced", "Tiled", "Filled"), fillAmount
//   Text           text, fontSize, font, color, alignment ("UpperLeft" .. "LowerRight"),
//                  richText, raycastTarget, overflow ("Wrap", "Overflow"),
//                  bestFitMinSize (0: off; else the least size best fit may shrink the text to)
//   Button         interactable
//   Slider         minValue, maxValue, value, wholeNumbers, interactable
//   GraphicRaycaster, EventSystem  (none)
#pragma once

namespace quillfen::engine {

class UiPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen::engine
