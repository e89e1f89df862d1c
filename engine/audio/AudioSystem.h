// The game's audio service: the one mixer every source plays through (a
// RecordingMixer until the window backend installs its SDL2_mixer one) and
// the loading of clips by name through a loader that the asset layer
// installs (it reads the bytes from the bundles). Used by AudioSource and by
// the game's audio manager.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace quillfen::engine {

class AudioSystem {
public:
    using ClipLoader = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view name)>;

    static AudioMixer& Mixer();
    // Installs a mixer (null puts a fresh RecordingMixer); returns the one it replaces.
    static std::unique_ptr<AudioMixer> SetMixer(std::unique_ptr<AudioMixer> mixer);
    // Gives the mixer the frame clock in the Input phase (once).
    static void Install();
    static void Uninstall();

    static void SetClipLoader(ClipLoader loader);
    // The clip of that name, or null (with a warning) when the loader has none.
    static std::shared_ptr<const AudioClip> LoadClip(std::string_view name);
};

}  // namespace quillfen::engine
