/*
 * Drives AudioSource components in a small scene and checks what a RecordingMixer noted, so no
 * sound device is involved. The mixer gives two views that the tests compare: Records() has each
 * event, silent ones included, and Heard() has the clips that were audible from the source on a
 * named node. The last test puts a mixer of its own into AudioSystem, which is shared state, and
 * must put the former one back.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/AudioCapture.h"

namespace quillfen::engine {
namespace {

using Strings = std::vector<std::string>;

// The audio manager's shape: a template with an effects and a music source.
class AudioSourceTest : public ::testing::Test {
protected:
    // The names of the child nodes matter: the tests pass "Audio" and "Music" to Heard() to tell
    // the two sources apart.
    void SetUp() override {
        Node* root = scene_.CreateRoot("AudioManager");
        effects_ = root->CreateChild("Audio")->AddComponent<AudioSource>();
        music_ = root->CreateChild("Music")->AddComponent<AudioSource>();
    }
    // Makes a new clip on each call. An unknown name throws from at(), so a typing error fails the
    // test instead of playing an empty clip.
    std::shared_ptr<const AudioClip> Clip(const char* name) {
        return std::make_shared<AudioClip>(name, files_.at(name));
    }
    RecordingMixer& Mixer() { return audio_.Mixer(); }

    // Declared before the scene, so it is destroyed after it, and the capture is still there while
    // the sources go away.
    test::AudioCapture audio_;
    std::map<std::string, std::vector<std::uint8_t>> files_{
        {"Audio/UI_CommonOpen", {1, 2, 3}}, {"Audio/Battle_Dodge", {4}}, {"Audio/Kings Trailer", {5, 6}}};
    Scene scene_{"Boot", 0};
    AudioSource* effects_ = nullptr;
    AudioSource* music_ = nullptr;
};

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecordedWithTheirFrame) {
    // The last two values are the time and the frame number, which the records made after this
    // call must carry.
    Mixer().OnFrame({0.016f, 0.016f, 2.5, 150});
    effects_->PlayOneShot(Clip("Audio/UI_CommonOpen"));
    effects_->PlayOneShot(Clip("Audio/Battle_Dodge"), 0.5f);
    effects_->PlayOneShot(Clip("Audio/UI_CommonOpen"));
    EXPECT_EQ(Mixer().Heard("Audio"), (Strings{"Audio/UI_CommonOpen", "Audio/Battle_Dodge", "Audio/UI_CommonOpen"}));
    EXPECT_EQ(effects_->Clip(), nullptr) << "a one-shot leaves the source's own clip alone";
    // The second of three records, matching the order of the calls.
    const AudioRecord& dodge = Mixer().Records()[1];
    EXPECT_EQ(dodge.kind, AudioRecordKind::OneShot);
    // 0.5 and 2.5 are exact in binary, so comparing for equality is fine here.
    EXPECT_EQ(dodge.volume, 0.5f);
    EXPECT_EQ(dodge.time, 2.5);
    EXPECT_EQ(dodge.frame, 150u);
    EXPECT_TRUE(Mixer().Heard("Music").empty());
}

TEST_F(AudioSourceTest, MusicLoopsRestartsAndStops) {
    music_->SetClip(Clip("Audio/Kings Trailer"));
    music_->SetLoop(true);
    music_->Play();
    EXPECT_TRUE(music_->IsPlaying());
    music_->Play();  // from the start again
    EXPECT_EQ(Mixer().Heard("Music"), (Strings{"Audio/Kings Trailer", "Audio/Kings Trailer"}));
    EXPECT_TRUE(Mixer().Records().back().loop);
    music_->SetClip(nullptr);  // taking the clip off stops it
    EXPECT_FALSE(music_->IsPlaying());
    EXPECT_EQ(Mixer().Records().back().kind, AudioRecordKind::Stop);
    music_->Play();  // no clip: nothing plays, nothing said
    music_->Stop();  // nothing plays: nothing to record
    // Two plays and one stop. Setting the clip and the loop flag adds no record of its own.
    EXPECT_EQ(Mixer().Records().size(), 3u);
}

TEST_F(AudioSourceTest, MutesArePerSource) {
    music_->SetClip(Clip("Audio/Kings Trailer"));
    music_->SetMute(true);
    music_->SetMute(true);  // no change, no record
    music_->Play();
    effects_->PlayOneShot(Clip("Audio/Battle_Dodge"));
    EXPECT_TRUE(Mixer().Heard("Music").empty()) << "a muted source plays silently";
    EXPECT_EQ(Mixer().Heard("Audio"), (Strings{"Audio/Battle_Dodge"}));
    music_->SetMute(false);
    music_->Play();
    EXPECT_EQ(Mixer().Heard("Music"), (Strings{"Audio/Kings Trailer"}));
    std::vector<AudioRecordKind> kinds;
    for (const AudioRecord& r : Mixer().Records()) kinds.push_back(r.kind);
    // The first Play was made while muted and is recorded all the same, though Heard() left it
    // out. The repeated SetMute(true) is missing, as it changed nothing.
    EXPECT_EQ(kinds,
              (std::vector<AudioRecordKind>{AudioRecordKind::Mute, AudioRecordKind::Play, AudioRecordKind::OneShot,
                                            AudioRecordKind::Unmute, AudioRecordKind::Play}));
    effects_->SetVolume(0.0f);
    effects_->PlayOneShot(Clip("Audio/Battle_Dodge"));
    // The one clip is the one-shot from before the volume was set to 0.
    EXPECT_EQ(Mixer().Heard("Audio").size(), 1u) << "nothing is heard at volume 0";
}

TEST(RecordingMixer, KeepsOnlyTheLatestRecords) {
    Scene scene("Boot", 0);
    auto* source = scene.CreateRoot("Audio")->AddComponent<AudioSource>();
    auto mixer = std::make_unique<RecordingMixer>(2);
    // Taken before the pointer is moved away, as the test still has to read the records
    // afterwards.
    RecordingMixer& recorder = *mixer;
    auto previous = AudioSystem::SetMixer(std::move(mixer));
    const auto clip = std::make_shared<AudioClip>("a", std::vector<std::uint8_t>{1});
    // Five shots into a mixer with room for two, so the older records must have been dropped.
    for (int i = 0; i < 5; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(recorder.Records().size(), 2u);
    // Puts the former mixer back for the tests that follow. The recorder is released here, so it
    // must not be read after this line.
    AudioSystem::SetMixer(std::move(previous));
}

}  // namespace
}  // namespace quillfen::engine
