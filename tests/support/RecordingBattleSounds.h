// The battle's sounds as a test hears them: each request is handed to the
// callback the fixture sets for it (none: dropped). Nothing cools down unless
// the fixture says how.
#pragma once

#include <functional>
#include <string_view>

#include "battle/world/IBattleSounds.h"

namespace quillfen::test {

class RecordingBattleSounds final : public IBattleSounds {
public:
    std::function<void(std::string_view clip, bool restart)> onMusic;
    std::function<void(std::string_view clip)> onSound;
    std::function<void(std::string_view clip, float seconds)> onSoundWithCooldown;
    std::function<bool(std::string_view clip)> isOnCooldown;

    void PlayMusic(std::string_view clip, bool restart) override {
        if (onMusic) onMusic(clip, restart);
    }
    void PlaySound(std::string_view clip) override {
        if (onSound) onSound(clip);
    }
    void PlaySoundWithCooldown(std::string_view clip, float seconds) override {
        if (onSoundWithCooldown) onSoundWithCooldown(clip, seconds);
    }
    bool IsOnCooldown(std::string_view clip) const override { return isOnCooldown && isOnCooldown(clip); }
};

}  // namespace quillfen::test
