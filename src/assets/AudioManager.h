// AudioManager: plays every sound effect and the background music by clip
// name ("Audio/" + name). It owns the two sources of its template
// "Prefab/System/AudioManager" (children "Audio" for effects, "Music"),
// loads each clip once and caches it, keeps a replay cooldown per clip name
// during which that name is not played again, keeps the two mute switches in
// the stored settings, and plays five sounds on event-centre events.
//
// A manager singleton: the app's root object calls Init(host) fifth among the
// managers and FrameUpdate(seconds) every frame; screens, battle systems,
// skills and buffs call the play operations on Instance(). Every number given
// to a sound call is a cooldown in seconds, never a volume. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EventCenter.h"
#include "core/ManagerSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace quillfen {

class AssetBundleManager;

class AudioManager : public ManagerSingleton<AudioManager> {
public:
    static constexpr std::string_view kTemplatePath = "Prefab/System/AudioManager";
    static constexpr std::string_view kClipFolder = "Audio/";
    static constexpr std::string_view kSoundMuteKey = "Audio_AudioMuteKey";
    static constexpr std::string_view kMusicMuteKey = "Audio_MusicMuteKey";

    // Loads through AssetBundleManager::Instance().
    AudioManager();
    // Loads through the given loader, which must outlive the manager (tests).
    explicit AudioManager(AssetBundleManager& loader);
    // Takes its event listeners back, so a manager that goes away is never called.
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Copies the template under the host, finds the two sources, listens to the
    // five events and applies the stored mute switches.
    void Init(engine::Node& host) override;

    // Once on the effects source, unless effects are muted or the name cools down.
    void PlaySound(std::string_view name);
    // As PlaySound when the name is not cooling down, and starts its cooldown
    // (also when effects are muted and nothing played).
    void PlaySoundWithCooldown(std::string_view name, float cooldownSeconds);
    bool IsOnCooldown(std::string_view name) const;
    // Switches the music; the same name without restart goes on playing.
    void PlayMusic(std::string_view name, bool restart);
    void SetSoundMuted(bool muted);
    bool IsSoundMuted() const;
    // Muting drops the music's clip; unmuting starts the last asked music again.
    void SetMusicMuted(bool muted);
    bool IsMusicMuted() const;
    // Counts every running cooldown down by the frame time; ends those at or below 0.
    void FrameUpdate(float deltaSeconds);

    // Test seam: the audio tests read the music asked for and the two sources playing.
    // The music name last asked for (also while muted), or none.
    const std::optional<std::string>& CurrentMusic() const { return currentMusic_; }
    engine::AudioSource* EffectsSource() const { return effectsSource_.Get(); }
    engine::AudioSource* MusicSource() const { return musicSource_.Get(); }

private:
    std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view name);
    void ReleaseClip(std::string_view name, bool unloadAll);
    void Store(std::string_view key, bool on);
    bool StoredOn(std::string_view key) const;

    void OnCoinsSpent(int amount);
    void OnCoinsGained(int amount);
    void OnExpAdded(int amount);
    void OnRefused();
    void OnFightCountdown();

    AssetBundleManager* loader_;
    engine::ComponentRef<engine::AudioSource> effectsSource_;
    engine::ComponentRef<engine::AudioSource> musicSource_;
    // Names cooling down; a removal moves the last name into the freed slot.
    std::vector<std::string> cooldownNames_;
    std::unordered_map<std::string, float> cooldowns_;
    // Null for a name whose load gave no clip: not tried again.
    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> clipCache_;
    std::optional<std::string> currentMusic_;
    bool listening_ = false;
};

}  // namespace quillfen
