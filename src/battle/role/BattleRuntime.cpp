#include "battle/role/BattleRuntime.h"

#include "assets/AudioManager.h"
#include "core/Localization.h"

namespace quillfen {

std::string BattleRuntime::GetText(std::string_view key) {
    return textLookup_ ? textLookup_(key) : Localization::GetText(key);
}

void BattleRuntime::PlaySoundWithCooldown(std::string_view name, float cooldownSeconds) {
    if (soundPlayer_) {
        soundPlayer_(name, cooldownSeconds);
    } else {
        AudioManager::Instance().PlaySoundWithCooldown(name, cooldownSeconds);
    }
}

void BattleRuntime::Reset() {
    systems_ = nullptr;
    logicFrameCount_ = 0;
    renderUpdateInterpolation_ = 0.0f;
    textLookup_ = nullptr;
    soundPlayer_ = nullptr;
}

BattleRuntime::Saved BattleRuntime::Save() {
    return Saved{systems_, logicFrameCount_, renderUpdateInterpolation_, textLookup_, soundPlayer_};
}

void BattleRuntime::Restore(Saved saved) {
    systems_ = saved.systems;
    logicFrameCount_ = saved.logicFrameCount;
    renderUpdateInterpolation_ = saved.renderUpdateInterpolation;
    textLookup_ = std::move(saved.textLookup);
    soundPlayer_ = std::move(saved.soundPlayer);
}

}  // namespace quillfen
