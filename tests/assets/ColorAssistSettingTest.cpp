/*
 * Checks that ColorAssistSetting keeps its switch, the stored integer and the ColorAssistChanged
 * event in step, both when Init reads the store and when SetOn changes it. The fixture listens to
 * the event and counts its calls.
 */
#include <gtest/gtest.h>

#include "assets/ColorAssistSetting.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "support/HeadlessEngine.h"

namespace quillfen {
namespace {

class ColorAssist : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any Init, because Init announces too. TearDown must remove it: the
        // EventCenter outlives the fixture and would otherwise call a destroyed object.
        EventCenter::Instance().AddListener(EventIds::ColorAssistChanged, this, &ColorAssist::OnChanged);
    }
    void TearDown() override {
        EventCenter::Instance().RemoveListener(EventIds::ColorAssistChanged, this, &ColorAssist::OnChanged);
    }
    void OnChanged() { ++changes_; }
    int Stored() { return engine_.Get().Settings().GetInt(ColorAssistSetting::kStoredKey, -1); }

    test::HeadlessEngine engine_;
    engine::Node::Ptr host_ = engine::Node::Create("GameBase");
    ColorAssistSetting setting_;
    int changes_ = 0;
};

TEST_F(ColorAssist, FirstStartIsOffAndStoresIt) {
    setting_.Init(*host_);
    EXPECT_FALSE(setting_.IsOn());
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(changes_, 1);
}

TEST_F(ColorAssist, OnlyAStoredOneReadsAsOn) {
    for (auto [stored, on] : {std::pair{1, true}, std::pair{5, false}, std::pair{0, false}, std::pair{-1, false}}) {
        engine_.Get().Settings().SetInt(ColorAssistSetting::kStoredKey, stored);
        // A fresh object for each row, so the result comes from the store alone. For example, 5
        // reads as off and is rewritten as 0.
        ColorAssistSetting setting;
        setting.Init(*host_);
        EXPECT_EQ(setting.IsOn(), on) << stored;
        EXPECT_EQ(Stored(), on ? 1 : 0) << "rewritten in its normal form";
    }
}

TEST_F(ColorAssist, EverySetStoresAndAnnounces) {
    setting_.SetOn(true);
    setting_.SetOn(true);
    EXPECT_TRUE(setting_.IsOn());
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(changes_, 2) << "also when nothing changed";
    setting_.SetOn(false);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(changes_, 3);
}

}  // namespace
}  // namespace quillfen
