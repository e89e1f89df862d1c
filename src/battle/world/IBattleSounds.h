// What the battle asks of the game's audio, by clip name: the music, the
// effect sounds and their cooldowns. The battle scene implements it over the
// app's audio manager and hands it to the battle root, which registers it in
// the battle container; a fight nobody hears (the headless fight, the balance
// run) registers the silent one on purpose, and tests register a recording
// one. A caller finds it through the container it lives in; with none
// registered the call is reported as a missing join, by name.
#pragma once
#include <string>
#include <string_view>

#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

class IBattleSounds : public GameSystem {
public:
    static constexpr std::string_view ClassName = "IBattleSounds";

    // Starts the music clip; the same clip already playing goes on unless `restart`.
    virtual void PlayMusic(std::string_view clip, bool restart) = 0;
    virtual void PlaySound(std::string_view clip) = 0;
    // Plays the sound once unless it is cooling down, then cools it down for the seconds.
    virtual void PlaySoundWithCooldown(std::string_view clip, float seconds) = 0;
    virtual bool IsOnCooldown(std::string_view clip) const = 0;

    // The sounds registered in the container; null (reported as "IBattleSounds.<call>") without any.
    static IBattleSounds* Find(const ISystemContainer* container, std::string_view call) {
        IBattleSounds* sounds = container ? container->Get<IBattleSounds>() : nullptr;
        if (!sounds) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(call));
        return sounds;
    }
};

// The sounds of a fight nobody hears: every request is dropped and nothing cools down.
class SilentBattleSounds final : public IBattleSounds {
public:
    void PlayMusic(std::string_view, bool) override {}
    void PlaySound(std::string_view) override {}
    void PlaySoundWithCooldown(std::string_view, float) override {}
    bool IsOnCooldown(std::string_view) const override { return false; }
};

}  // namespace quillfen
