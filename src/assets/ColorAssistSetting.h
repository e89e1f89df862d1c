// ColorAssistSetting: the player's colour-assist switch. When on, life bars
// use their colour-assist images. Kept in the stored settings under
// "Color_AssistOnKey" (1 on, 0 off; only 1 reads as on); every change is
// announced with EventIds::ColorAssistChanged so bars already on screen switch.
//
// A manager singleton, the first one the app's root object starts. The
// settings screen reads IsOn and calls SetOn; life bars listen to the event.
// Main thread only.
#pragma once

#include <string_view>

#include "core/ManagerSingleton.h"

namespace quillfen {

class ColorAssistSetting : public ManagerSingleton<ColorAssistSetting> {
public:
    static constexpr std::string_view kStoredKey = "Color_AssistOnKey";

    // Reads the stored switch and goes through SetOn, so the stored value is
    // rewritten in its normal form and the event is sent once.
    void Init(engine::Node& host) override;
    // Stores 1 or 0 and dispatches the change event, also when nothing changed.
    void SetOn(bool on);
    bool IsOn() const { return assistOn_; }

private:
    bool assistOn_ = false;
};

}  // namespace quillfen
