/*
 * Runs AudioManager against packed stub clips, a settings store and a mixer that records what was
 * played instead of needing sound hardware. Requests go in through direct calls or EventCenter
 * events, and the tests compare the names heard on the Audio and Music sources, in order. Time
 * moves only when a test calls FrameUpdate, so cooldowns are exact. The fixture's SetUp prepares
 * the files and the loader, but each test must call Start itself to get a manager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/assets/BundleNaming.h"
#include "support/AssetsFixture.h"
#include "support/AudioCapture.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

using engine::LogLevel;
using Strings = std::vector<std::string>;

// The shipped template itself, so the test also proves it has what the manager needs.
std::string ShippedTemplate() {
    // EXPECT_NE records a failure but does not return, so the null check below is still needed:
    // building a std::string from a null pointer is undefined. The fallback looks under the
    // current directory.
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    EXPECT_NE(source, nullptr) << "run through ctest, which sets QUILLFEN_SOURCE_DIR";
    std::ifstream in(std::string(source ? source : ".") + "/data/Prefab/System/AudioManager.prefab.json");
    // Reads the stream to its end. If the file could not be opened, the result is an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Audio : public ::testing::Test {
protected:
    void SetUp() override {
        files_.Write("Prefab/System/AudioManager.prefab.json", ShippedTemplate());
        for (std::string name : {"A", "B", "C", "UI_Purchase", "UI_GetCoin", "UI_GetExp", "UI_Refused", "Battle_Start",
                                 "Song", "Other Song"}) {
            // The stub content is RIFF plus the name, so no two clips have the same bytes. The
            // tests look at which clip was played, not at decoded sound.
            files_.Write("Audio/" + name + ".wav", "RIFF" + name);
        }
        // Lies in the same folder as the clips but is a text file, for the case where a requested
        // name exists and yields no clip.
        files_.Write("Audio/NotAClip.txt", "text");
        files_.Pack();
        loader_ = std::make_unique<AssetBundleManager>(files_.Root());
        loader_->Init(*host_);
    }
    // Kept apart from SetUp so that a test can store switches or count listeners before Init runs.
    void Start() {
        audio_ = std::make_unique<AudioManager>(*loader_);
        audio_->Init(*host_);
    }
    engine::SettingsStore& Settings() { return engine_.Get().Settings(); }
    Strings Effects() const { return capture_.Mixer().Heard("Audio"); }
    Strings Music() const { return capture_.Mixer().Heard("Music"); }

    // The engine and the capture are declared first, so they exist before the manager and are
    // destroyed after it. The manager, declared last, goes first, while its loader is still alive.
    test::HeadlessEngine engine_;
    test::AudioCapture capture_;
    test::AssetsFixture files_;
    engine::Node::Ptr host_ = engine::Node::Create("GameBase");
    std::unique_ptr<AssetBundleManager> loader_;
    std::unique_ptr<AudioManager> audio_;
};

TEST_F(Audio, InitParentsTheTemplateAndFindsBothSources) {
    Start();
    ASSERT_EQ(host_->ChildCount(), 1u);
    EXPECT_EQ(host_->Child(0)->Name(), "AudioManager");
    ASSERT_TRUE(audio_->EffectsSource());
    ASSERT_TRUE(audio_->MusicSource());
    EXPECT_EQ(&audio_->EffectsSource()->GetNode(), host_->Find("AudioManager/Audio"));
    // The fallback of -1 tells a missing key from a stored 0, so this passes only if Init really
    // wrote the value.
    EXPECT_EQ(Settings().GetInt(AudioManager::kSoundMuteKey, -1), 0) << "the switch is written back";
    EXPECT_EQ(Settings().GetInt(AudioManager::kMusicMuteKey, -1), 0);
}

TEST_F(Audio, CooldownSilencesTheNameUntilItsRemainderIsUsedUp) {
    Start();
    audio_->PlaySoundWithCooldown("A", 0.25f);
    audio_->PlaySoundWithCooldown("A", 0.25f);
    audio_->PlaySound("A");
    // The first call plays and starts the cooldown. The second call and the plain PlaySound are
    // both silenced, because the two share one cooldown per name.
    EXPECT_EQ(Effects(), Strings{"A"});
    audio_->FrameUpdate(0.125f);
    EXPECT_TRUE(audio_->IsOnCooldown("A"));
    // 0.25 less two frames of 0.125 leaves exactly 0, since these fractions have exact binary
    // forms. A remainder of 0 already counts as ended.
    audio_->FrameUpdate(0.125f);
    EXPECT_FALSE(audio_->IsOnCooldown("A")) << "ends in the frame its remainder reaches 0";
    audio_->PlaySound("A");
    EXPECT_EQ(Effects(), (Strings{"A", "A"}));
}

TEST_F(Audio, CooldownsEndingTogetherAllEndInOneFrame) {
    Start();
    // C moves into A's freed slot and must still be counted down in that pass.
    audio_->PlaySoundWithCooldown("A", 0.125f);
    audio_->PlaySoundWithCooldown("B", 1.0f);
    audio_->PlaySoundWithCooldown("C", 0.125f);
    // Zero and negative lengths are accepted, and must not leave the name blocked once a frame has
    // passed.
    audio_->PlaySoundWithCooldown("UI_GetExp", 0.0f);
    audio_->PlaySoundWithCooldown("UI_Refused", -1.0f);
    audio_->FrameUpdate(0.25f);
    for (std::string name : {"A", "C", "UI_GetExp", "UI_Refused"}) EXPECT_FALSE(audio_->IsOnCooldown(name)) << name;
    EXPECT_TRUE(audio_->IsOnCooldown("B"));
    // B has 1.0 - 0.25 = 0.75 left before this frame and 0.25 after it. Had the first pass counted
    // it twice, only 0.5 would have been left and it would end here.
    audio_->FrameUpdate(0.5f);
    EXPECT_TRUE(audio_->IsOnCooldown("B")) << "counted once per frame, not twice";
    audio_->FrameUpdate(0.25f);
    EXPECT_FALSE(audio_->IsOnCooldown("B"));
}

TEST_F(Audio, MutedEffectsPlayNothingButStillStartCooldowns) {
    Start();
    audio_->SetSoundMuted(true);
    EXPECT_EQ(Settings().GetInt(AudioManager::kSoundMuteKey), 1);
    EXPECT_TRUE(audio_->IsSoundMuted());
    audio_->PlaySoundWithCooldown("A", 0.5f);
    audio_->PlaySound("B");
    EXPECT_TRUE(audio_->IsOnCooldown("A"));
    EXPECT_TRUE(Effects().empty());
    audio_->SetSoundMuted(false);
    audio_->PlaySound("B");
    // B is heard at once: the PlaySound made while muted left no cooldown behind and was not
    // queued for later.
    EXPECT_EQ(Effects(), Strings{"B"});
}

TEST_F(Audio, ClipsAreLoadedOnceAndTheirBundlesGivenBack) {
    Start();
    test::LogCapture logs;
    audio_->PlaySound("A");
    // The bundle is no longer referenced after the first play, yet the second play below still
    // works, so the manager keeps the clip itself.
    EXPECT_FALSE(loader_->RefCount(engine::BundleNaming::BundleNameOfPath("Audio/A")));
    audio_->PlaySound("A");
    EXPECT_EQ(Effects(), (Strings{"A", "A"}));
    // A missing clip and one that is not a clip are remembered as none.
    audio_->PlaySound("Missing");
    audio_->PlaySound("Missing");
    audio_->PlaySound("NotAClip");
    // The second request for Missing is answered from memory. NotAClip adds no error, because its
    // bundle can be read and merely holds no clip.
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u) << "one failed read of the missing bundle";
    EXPECT_EQ(Effects(), (Strings{"A", "A"}));
}

TEST_F(Audio, UnsafeClipNamesNeverBecomeFilePaths) {
    Start();
    test::LogCapture logs;
    // One name climbs with forward slashes and the other with a backslash, and they enter through
    // the effects and the music call, so both routes are covered.
    audio_->PlaySound("../Prefab/System/AudioManager");
    audio_->PlayMusic("..\\x", false);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "refused the resource path"));
    EXPECT_TRUE(Effects().empty());
    EXPECT_TRUE(Music().empty());
}

TEST_F(Audio, MusicGoesOnUnlessRestartedOrChanged) {
    Start();
    audio_->PlayMusic("Song", false);
    audio_->PlayMusic("Song", false);
    EXPECT_EQ(Music(), Strings{"Song"});
    audio_->PlayMusic("Song", true);
    audio_->PlayMusic("Other Song", false);
    // Four requests give three starts: the repeated Song without restart is ignored, restart plays
    // it again, and a different name plays even without restart.
    EXPECT_EQ(Music(), (Strings{"Song", "Song", "Other Song"}));
    EXPECT_EQ(audio_->CurrentMusic(), "Other Song");
    // A missing music still takes the name, so it is not tried again without restart.
    audio_->PlayMusic("Missing", false);
    EXPECT_FALSE(audio_->MusicSource()->Clip());
    EXPECT_EQ(audio_->CurrentMusic(), "Missing");
}

TEST_F(Audio, MutedMusicRemembersTheNameAndRestartsItWhenUnmuted) {
    Start();
    audio_->SetMusicMuted(true);  // nothing asked for yet: nothing released
    EXPECT_EQ(Settings().GetInt(AudioManager::kMusicMuteKey), 1);
    audio_->PlayMusic("Song", false);
    EXPECT_TRUE(Music().empty());
    // The name is recorded although nothing is heard; unmuting relies on it to know what to start.
    EXPECT_EQ(audio_->CurrentMusic(), "Song");
    audio_->SetMusicMuted(false);
    EXPECT_EQ(Music(), Strings{"Song"});
    audio_->SetMusicMuted(false);  // unmuting again starts it from the beginning
    EXPECT_EQ(Music(), (Strings{"Song", "Song"}));
    audio_->SetMusicMuted(true);
    EXPECT_FALSE(audio_->MusicSource()->Clip()) << "muting takes the clip off";
    EXPECT_EQ(audio_->CurrentMusic(), "Song");
}

TEST_F(Audio, StoredSwitchesCountOnlyWhenOne) {
    Settings().SetInt(AudioManager::kMusicMuteKey, 1);
    // Any value other than 1 reads as not muted, so 2 gives sound on and is replaced by 0. Both
    // values must be stored before Start, because Init reads them.
    Settings().SetInt(AudioManager::kSoundMuteKey, 2);
    Start();
    EXPECT_TRUE(audio_->IsMusicMuted());
    EXPECT_FALSE(audio_->MusicSource()->Clip());
    EXPECT_FALSE(audio_->IsSoundMuted());
    EXPECT_EQ(Settings().GetInt(AudioManager::kSoundMuteKey), 0) << "rewritten in its normal form";
}

TEST_F(Audio, FiveEventsPlayTheirSoundsAndListenersGoWithTheManager) {
    // EventCenter is shared by the whole process, so the test compares with the count taken before
    // Start rather than with 0.
    const std::size_t before = EventCenter::Instance().ListenerCount(EventIds::Refused);
    Start();
    EventCenter& events = EventCenter::Instance();
    events.Publish(EventIds::CoinsSpent, 5);
    events.Publish(EventIds::CoinsGained, 3);
    events.Publish(EventIds::CoinsGained, 3);  // cooling down for 0.2 s
    events.Publish(EventIds::ExpAdded, 4);
    events.Publish(EventIds::Refused);
    events.Publish(EventIds::FightCountdown);
    // Six events give five sounds. No FrameUpdate runs in between, so the second CoinsGained still
    // falls within the cooldown of UI_GetCoin.
    EXPECT_EQ(Effects(), (Strings{"UI_Purchase", "UI_GetCoin", "UI_GetExp", "UI_Refused", "Battle_Start"}));
    audio_.reset();
    EXPECT_EQ(events.ListenerCount(EventIds::Refused), before);
    events.Publish(EventIds::Refused);  // nobody is left to call
}

TEST_F(Audio, WithoutItsTemplateTheGameStaysSilentButCooldownsWork) {
    // A separate folder with a clip but no template; the local loader and manager below use it in
    // place of the fixture's.
    test::AssetsFixture empty;
    empty.Write("Audio/A.wav", "RIFF");
    empty.Pack();
    AssetBundleManager loader(empty.Root());
    loader.Init(*host_);
    AudioManager audio(loader);
    test::LogCapture logs;
    audio.Init(*host_);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "\"Audio\" and \"Music\""));
    audio.PlaySoundWithCooldown("A", 1.0f);
    audio.PlayMusic("A", false);
    EXPECT_TRUE(audio.IsOnCooldown("A"));
    // Looks at all records rather than one source, since neither source was found. The clip A does
    // exist, so the silence comes from the missing template.
    EXPECT_TRUE(capture_.Mixer().Records().empty());
}

}  // namespace
}  // namespace quillfen
