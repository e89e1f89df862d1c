/*
 * Plays sound effects and one music track through two audio sources copied from a prefab under the
 * host node. Init fetches the sources, subscribes to game events and then applies the stored mute
 * settings; the event handlers at the end only pick a sound. Clips are read through the bundle
 * loader and hold their own bytes, so bundles are released right after loading. Effects are cached
 * by name and can be held back by a cooldown that FrameUpdate counts down, while music is loaded
 * anew whenever it starts.
 */
#include "assets/AudioManager.h"

#include <utility>

#include "assets/AssetBundleManager.h"
#include "core/EventIds.h"
#include "engine/assets/BundleNaming.h"
#include "engine/audio/AudioPrefabTypes.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace quillfen {

using engine::Log;

namespace {

constexpr std::string_view kChannel = "audio";

// Looked up on each call, because there may be no running engine; reading then gives "off" and
// writing does nothing.
engine::SettingsStore* Settings() {
    engine::Engine* running = engine::Engine::TryCurrent();
    return running ? &running->Settings() : nullptr;
}

std::string ClipPath(std::string_view name) {
    return std::string(AudioManager::kClipFolder) + std::string(name);
}

}  // namespace

AudioManager::AudioManager() : AudioManager(AssetBundleManager::Instance()) {}

AudioManager::AudioManager(AssetBundleManager& loader) : loader_(&loader) {
    // Made before this manager finishes, so it is destroyed after it at exit
    // and the destructor below can still reach it.
    EventCenter::Instance();
}

AudioManager::~AudioManager() {
    // Only Init subscribes, so a manager that never ran it has nothing to remove. The removals
    // must mirror the list of additions in Init.
    if (!listening_) return;
    EventCenter& events = EventCenter::Instance();
    events.RemoveListener(EventIds::CoinsSpent, this, &AudioManager::OnCoinsSpent);
    events.RemoveListener(EventIds::CoinsGained, this, &AudioManager::OnCoinsGained);
    events.RemoveListener(EventIds::ExpAdded, this, &AudioManager::OnExpAdded);
    events.RemoveListener(EventIds::Refused, this, &AudioManager::OnRefused);
    events.RemoveListener(EventIds::FightCountdown, this, &AudioManager::OnFightCountdown);
}

void AudioManager::Init(engine::Node& host) {
    engine::AudioPrefabTypes::Register();
    engine::Node::Ptr copy =
        loader_->InstantiatePathAsset(kTemplatePath, engine::BundleNaming::AssetNameOfPath(kTemplatePath));
    if (copy) {
        // The host takes ownership of the copy; the raw pointer is only used to find the two
        // children.
        engine::Node* sources = host.AddChild(std::move(copy));
        if (engine::Node* audio = sources->FindChild("Audio"))
            effectsSource_ = audio->GetComponent<engine::AudioSource>();
        if (engine::Node* music = sources->FindChild("Music"))
            musicSource_ = music->GetComponent<engine::AudioSource>();
    }
    if (!effectsSource_ || !musicSource_) {
        // Without its sources the game stays silent, but cooldowns and mutes still work.
        Log::Error(kChannel,
                   std::string(kTemplatePath) + " must have children \"Audio\" and \"Music\" with an AudioSource each");
    }
    // Keeps a repeated Init from subscribing twice, which would play each event's sound twice.
    if (!listening_) {
        EventCenter& events = EventCenter::Instance();
        events.AddListener(EventIds::CoinsSpent, this, &AudioManager::OnCoinsSpent);
        events.AddListener(EventIds::CoinsGained, this, &AudioManager::OnCoinsGained);
        events.AddListener(EventIds::ExpAdded, this, &AudioManager::OnExpAdded);
        events.AddListener(EventIds::Refused, this, &AudioManager::OnRefused);
        events.AddListener(EventIds::FightCountdown, this, &AudioManager::OnFightCountdown);
        listening_ = true;
    }
    // Comes last because the mutes are set on the sources found above. If music was requested
    // before Init, its name was remembered, and the unmuted case of SetMusicMuted starts it here.
    SetSoundMuted(StoredOn(kSoundMuteKey));
    SetMusicMuted(StoredOn(kMusicMuteKey));
}

// --- settings ---

bool AudioManager::StoredOn(std::string_view key) const {
    const engine::SettingsStore* store = Settings();
    // Only a stored 1 means on; a missing key reads as 0.
    return store != nullptr && store->GetInt(key, 0) == 1;
}

void AudioManager::Store(std::string_view key, bool on) {
    if (engine::SettingsStore* store = Settings()) store->SetInt(key, on ? 1 : 0);
}

// --- clips ---

std::shared_ptr<const engine::AudioClip> AudioManager::LoadClip(std::string_view name) {
    const std::string path = ClipPath(name);
    const auto asset = loader_->LoadPathAsset(path, name);
    // The asset is loaded without asking for a kind, so anything that is not an audio clip is
    // turned away here.
    if (!asset || asset->Kind() != engine::AssetKind::AudioClip) return nullptr;
    return std::make_shared<const engine::AudioClip>(std::string(name), asset->CopyBytes());
}

void AudioManager::ReleaseClip(std::string_view name, bool unloadAll) {
    const std::string path = ClipPath(name);
    // A name that could never be loaded releases nothing.
    if (!engine::BundleNaming::IsSafeResourcePath(path)) return;
    loader_->ReleaseBundle(std::string(engine::BundleNaming::kResourcePrefix) + path, unloadAll);
}

// --- effects ---

void AudioManager::PlaySound(std::string_view name) {
    engine::AudioSource* effects = effectsSource_.Get();
    // Tested before any loading, so a muted game reads no effect files.
    if (effects == nullptr || effects->Mute()) return;
    const std::string key(name);
    if (cooldowns_.contains(key)) return;
    auto cached = clipCache_.find(key);
    if (cached == clipCache_.end()) {
        // A failed load is cached as null as well, so later requests for that name stay silent
        // without trying the bundle again.
        cached = clipCache_.emplace(key, LoadClip(name)).first;
        // The clip keeps its own bytes, so the bundle need not stay open.
        ReleaseClip(name, false);
    }
    if (cached->second) effects->PlayOneShot(cached->second);
}

void AudioManager::PlaySoundWithCooldown(std::string_view name, float cooldownSeconds) {
    const std::string key(name);
    if (cooldowns_.contains(key)) return;
    // Must come before the cooldown is entered, as PlaySound itself refuses a name that is cooling
    // down. The cooldown starts even when nothing was heard, for instance while muted.
    PlaySound(name);
    cooldownNames_.push_back(key);
    cooldowns_.emplace(key, cooldownSeconds);
}

bool AudioManager::IsOnCooldown(std::string_view name) const {
    return cooldowns_.contains(std::string(name));
}

void AudioManager::FrameUpdate(float deltaSeconds) {
    std::size_t i = 0;
    while (i < cooldownNames_.size()) {
        // The name list and the map always change together, so this finds an existing entry. With
        // 0.2 seconds left and frames of 0.125, the first leaves 0.075 and the second goes below
        // zero and ends the cooldown.
        float& left = cooldowns_[cooldownNames_[i]];
        left -= deltaSeconds;
        if (left <= 0.0f) {
            // The map entry goes first, while the slot still holds its name.
            cooldowns_.erase(cooldownNames_[i]);
            // The last name moves into this slot and is counted down in this same pass.
            cooldownNames_[i] = std::move(cooldownNames_.back());
            cooldownNames_.pop_back();
            continue;
        }
        ++i;
    }
}

void AudioManager::SetSoundMuted(bool muted) {
    if (engine::AudioSource* effects = effectsSource_.Get()) effects->SetMute(muted);
    // Saved even when there is no source, so the choice is kept for the next Init.
    Store(kSoundMuteKey, muted);
}

bool AudioManager::IsSoundMuted() const {
    const engine::AudioSource* effects = effectsSource_.Get();
    return effects != nullptr && effects->Mute();
}

// --- music ---

void AudioManager::PlayMusic(std::string_view name, bool restart) {
    engine::AudioSource* music = musicSource_.Get();
    if (music == nullptr || music->Mute()) {
        // Nothing is loaded while muted or without a source; the name is kept so that unmuting can
        // start the track last asked for.
        currentMusic_ = std::string(name);
        return;
    }
    // Asking for the current track again lets it play on, unless a restart is wanted.
    if (!restart && currentMusic_ == name) return;
    if (currentMusic_) ReleaseClip(*currentMusic_, true);
    std::shared_ptr<const engine::AudioClip> clip = LoadClip(name);
    ReleaseClip(name, false);
    music->SetClip(std::move(clip));
    music->Play();
    // When unmuting, name is a view of currentMusic_ itself, so a separate string is built before
    // the old one is replaced.
    currentMusic_ = std::string(name);
}

void AudioManager::SetMusicMuted(bool muted) {
    engine::AudioSource* music = musicSource_.Get();
    // The source must be unmuted before PlayMusic is called below, which would otherwise only note
    // the name and return.
    if (music) music->SetMute(muted);
    Store(kMusicMuteKey, muted);
    if (muted) {
        // The clip is dropped but currentMusic_ stays, as it tells unmuting what to play.
        if (music) music->SetClip(nullptr);
        if (currentMusic_) ReleaseClip(*currentMusic_, true);
    } else if (currentMusic_) {
        // Restart is needed because the name equals currentMusic_, and PlayMusic would return
        // early without it.
        PlayMusic(*currentMusic_, true);
    }
}

bool AudioManager::IsMusicMuted() const {
    const engine::AudioSource* music = musicSource_.Get();
    return music != nullptr && music->Mute();
}

// --- events: the arguments are not looked at ---

void AudioManager::OnCoinsSpent(int /*amount*/) {
    PlaySound("UI_Purchase");
}
void AudioManager::OnCoinsGained(int /*amount*/) {
    // Several gains within 0.2 seconds make one sound instead of a pile of overlapping ones.
    PlaySoundWithCooldown("UI_GetCoin", 0.2f);
}
void AudioManager::OnExpAdded(int /*amount*/) {
    PlaySound("UI_GetExp");
}
void AudioManager::OnRefused() {
    PlaySound("UI_Refused");
}
void AudioManager::OnFightCountdown() {
    PlaySound("Battle_Start");
}

}  // namespace quillfen
