// The SDL2_mixer mixer behind the game's audio sources, on SDL's dummy audio
// driver (no sound card needed): own clips and one-shots on their channels,
// stop, mute and volume reaching exactly the source's sounds, and the
// fallback to the recording mixer when no device opens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/BundleNaming.h"
#include "engine/assets/BundleStorage.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingMixer.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/backend_sdl/SdlMixer.h"
#include "engine/scene/Scene.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {
namespace {

using namespace engine;

// Reads a clip's bytes out of the built bundles. A missing bundle or entry gives null, which SetUp
// turns into a failed assertion instead of a crash in a test.
std::shared_ptr<const AudioClip> ShippedClip(const std::string& name) {
    const BundleStorage storage(BuiltBundleFolder());
    const auto bundle = storage.Open(BundleNaming::BundleNameOfPath("Audio/" + name));
    if (!bundle) return nullptr;
    auto bytes = bundle->ReadBytes(name);
    if (!bytes) return nullptr;
    return std::make_shared<AudioClip>(name, std::move(*bytes));
}

class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its driver when audio is opened, so the variable has to be set before Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        std::unique_ptr<SdlMixer> mixer = SdlMixer::Open(&error);
        ASSERT_TRUE(mixer) << error;
        // Ownership moves to AudioSystem on the next line; this plain pointer stays usable until
        // TearDown puts the previous mixer back.
        mixer_ = mixer.get();
        previous_ = AudioSystem::SetMixer(std::move(mixer));
        music_ = scene_.CreateRoot("Music")->AddComponent<AudioSource>();
        effects_ = scene_.CreateRoot("Audio")->AddComponent<AudioSource>();
        loop_ = ShippedClip("Kings Trailer");
        click_ = ShippedClip("UI_CommonOpen");
        ASSERT_TRUE(loop_ && click_) << "the clips come from the built bundles";
    }
    void TearDown() override {
        // The scene is emptied while the SDL mixer is still installed, so the sources go before
        // the mixer they play on.
        scene_.Clear();
        AudioSystem::SetMixer(std::move(previous_));
        unsetenv("SDL_AUDIODRIVER");
    }

    Scene scene_{"Audio", 0};
    SdlMixer* mixer_ = nullptr;
    std::unique_ptr<AudioMixer> previous_;
    AudioSource* music_ = nullptr;
    AudioSource* effects_ = nullptr;
    std::shared_ptr<const AudioClip> loop_, click_;
};

TEST_F(SdlMixerTest, OwnClipsAndOneShotsPlayOnTheirSourcesChannels) {
    music_->SetClip(loop_);
    // Looping keeps the clip from running out while the channels are being counted.
    music_->SetLoop(true);
    music_->Play();
    EXPECT_TRUE(music_->IsPlaying());
    effects_->PlayOneShot(click_);
    effects_->PlayOneShot(click_);
    EXPECT_FALSE(effects_->IsPlaying()) << "one-shots are not the source's own clip";
    // The same clip played twice takes two channels: the second one-shot does not cut off the
    // first.
    EXPECT_EQ(mixer_->PlayingChannels(*effects_), 2);
    EXPECT_EQ(mixer_->PlayingChannels(*music_), 1);

    music_->Play();  // from the start again: still one channel
    EXPECT_EQ(mixer_->PlayingChannels(*music_), 1);
    music_->Stop();
    EXPECT_FALSE(music_->IsPlaying());
    EXPECT_EQ(mixer_->PlayingChannels(*effects_), 2) << "stopping one source leaves the other";
}

TEST_F(SdlMixerTest, MuteAndVolumeFollowPlayingSoundsAndAGoneSourceFallsSilent) {
    music_->SetClip(loop_);
    music_->SetLoop(true);
    music_->SetVolume(0.5f);
    music_->Play();
    // A channel's volume is the source's volume times MIX_MAX_VOLUME, which is 128 in SDL2_mixer,
    // so 0.5 gives 64.
    EXPECT_EQ(mixer_->ChannelVolume(*music_), MIX_MAX_VOLUME / 2);
    music_->SetMute(true);
    EXPECT_EQ(mixer_->ChannelVolume(*music_), 0);
    EXPECT_TRUE(music_->IsPlaying()) << "a muted source goes on playing silently";
    music_->SetMute(false);
    music_->SetVolume(1.0f);
    EXPECT_EQ(mixer_->ChannelVolume(*music_), MIX_MAX_VOLUME);

    effects_->SetVolume(0.5f);
    // Source volume and one-shot scale multiply: 0.5 * 0.5 * 128 = 32. Raising the source to 1.0
    // while the sound plays gives 1.0 * 0.5 * 128 = 64.
    effects_->PlayOneShot(click_, 0.5f);
    EXPECT_EQ(mixer_->ChannelVolume(*effects_), MIX_MAX_VOLUME / 4);
    effects_->SetVolume(1.0f);
    EXPECT_EQ(mixer_->ChannelVolume(*effects_), MIX_MAX_VOLUME / 2) << "the one-shot keeps its own scale";

    // The id is taken first because the source is gone by the last check, which can then only ask
    // the mixer by number.
    const int music = music_->Id();
    ASSERT_EQ(mixer_->PlayingChannels(music), 1);
    music_->GetNode().Destroy();
    music_ = nullptr;
    // Destroy only queues the node; the flush carries it out, and the looping clip, which would
    // never end by itself, must stop with it.
    DestroyQueue::Flush();
    EXPECT_EQ(mixer_->PlayingChannels(music), 0);
}

TEST_F(SdlMixerTest, UndecodableClipsAreRefused) {
    // PlayOneShot gives no result to test here, so the refusal shows in no channel being taken.
    effects_->PlayOneShot(std::make_shared<AudioClip>("Broken", std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(mixer_->PlayingChannels(*effects_), 0);
}

// Uses no fixture, since SetUp would open the dummy driver and install a working mixer.
TEST(SdlMixerFallbackTest, NoDeviceLeavesTheRecordingMixer) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_EQ(SdlMixer::Open(&error), nullptr);
    EXPECT_FALSE(error.empty());

    SdlBackendOptions options;
    options.width = 320;
    options.height = 180;
    options.fitToDesktop = false;
    options.softwareRenderer = true;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(options, &error);
    // Cleared before the possible skip below, so that the bad driver name does not reach later
    // tests on either path.
    unsetenv("SDL_AUDIODRIVER");
    if (!backend) GTEST_SKIP() << "no display: " << error;
    EXPECT_FALSE(backend->AudioOpen());
    // The backend comes up without sound, and the mixer in AudioSystem is still a recording one,
    // so sources have something to play to.
    EXPECT_NE(dynamic_cast<RecordingMixer*>(&AudioSystem::Mixer()), nullptr);
}

}  // namespace
}  // namespace quillfen::test
