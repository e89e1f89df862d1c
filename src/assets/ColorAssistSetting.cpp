/*
 * Init feeds the stored number into SetOn, so startup and later changes take the same path.
 */
#include "assets/ColorAssistSetting.h"

#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/runtime/Engine.h"

namespace quillfen {

void ColorAssistSetting::Init(engine::Node& /*host*/) {
    engine::Engine* running = engine::Engine::TryCurrent();
    SetOn(running != nullptr && running->Settings().GetInt(kStoredKey, 0) == 1);
}

void ColorAssistSetting::SetOn(bool on) {
    // Set before the event is published, so listeners asking IsOn get the new value.
    assistOn_ = on;
    if (engine::Engine* running = engine::Engine::TryCurrent()) running->Settings().SetInt(kStoredKey, on ? 1 : 0);
    EventCenter::Instance().Publish(EventIds::ColorAssistChanged);
}

}  // namespace quillfen
