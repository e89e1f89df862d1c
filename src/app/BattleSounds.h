// The battle's sounds as the player hears them: every request goes to the
// game's audio manager, which keeps the cooldowns. The battle scene hands one
// to its battle root.
#pragma once

#include "battle/world/IBattleSounds.h"

namespace quillfen {

class AudioBattleSounds final : public IBattleSounds {
public:
    void PlayMusic(std::string_view clip, bool restart) override;
    void PlaySound(std::string_view clip) override;
    void PlaySoundWithCooldown(std::string_view clip, float seconds) override;
    bool IsOnCooldown(std::string_view clip) const override;
};

}  // namespace quillfen
