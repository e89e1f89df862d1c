// Registers the shared widgets with the prefab registry so screen templates
// can place them: bars, arrows, buttons, fitters, the radar chart, the
// progress bar, the model and pass-through views, the template part
// registries, the text binder, the item view and the role views. Also registers the screen framework's and
// the effects' types the widgets build on. Safe to call more than once.
//
// Properties (all optional; the component's defaults otherwise):
//   RadarView        color, raycastTarget, isFill, fillPercent, values ([..]), angleOffset,
//                    useStateLine, lineColor, lineWidth, lineLength
//   TextSizeFitter   maxSize, minSize
//   LongTouchButton  longTouchTime
//   UITextBinder     textID
#pragma once

#include <string>
#include <vector>

namespace quillfen {

class WidgetPrefabTypes {
public:
    static void Register();
    // The names Register adds for the widgets themselves.
    static std::vector<std::string> Names();
};

}  // namespace quillfen
