/*
 * Forwards each battle sound request to the shared AudioManager, fetched anew on every call, so
 * these objects hold no state and a cooldown started through one shows through another.
 */
#include "app/BattleSounds.h"

#include "assets/AudioManager.h"

namespace quillfen {

void AudioBattleSounds::PlayMusic(std::string_view clip, bool restart) {
    AudioManager::Instance().PlayMusic(clip, restart);
}

void AudioBattleSounds::PlaySound(std::string_view clip) {
    AudioManager::Instance().PlaySound(clip);
}

void AudioBattleSounds::PlaySoundWithCooldown(std::string_view clip, float seconds) {
    AudioManager::Instance().PlaySoundWithCooldown(clip, seconds);
}

bool AudioBattleSounds::IsOnCooldown(std::string_view clip) const {
    return AudioManager::Instance().IsOnCooldown(clip);
}

}  // namespace quillfen
