// The game's audio service: the one mixer every source plays through (a
// RecordingMixer until the window backend installs its SDL2_mixer one). A
// platform value with a real default. Used by AudioSource; the game's audio
// manager loads its clips through the asset loader.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace quillfen::engine {

class AudioSystem {
public:
    static AudioMixer& Mixer();
    // Installs a mixer (null puts a fresh RecordingMixer); returns the one it replaces.
    static std::unique_ptr<AudioMixer> SetMixer(std::unique_ptr<AudioMixer> mixer);
    // Gives the mixer the frame clock in the Input phase (once).
    static void Install();
    static void Uninstall();
};

}  // namespace quillfen::engine
