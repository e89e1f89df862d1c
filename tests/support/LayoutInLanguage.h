// The set-up the screen layout tests share: a test runs once per window size and language (the three sizes
// LayoutCheck knows, in the languages it names), starts the UI framework at that size over the shipped tables,
// and reads the game's own texts in that language with the fonts the build packs. `Faults` gathers what
// LayoutCheck finds wrong with a screen at that size.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/TextCfg.h"
#include "core/FolderTextSource.h"
#include "core/TextLanguage.h"
#include "engine/scene/SceneManager.h"
#include "support/ConfigFixture.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "support/UiFrameworkFixture.h"

namespace quillfen::test {

using SizeAndLanguage = std::tuple<LayoutCheck::Size, TextLanguage>;

// Every size of LayoutCheck in each of `languages`, named "1280x720_russian".
template <std::size_t N>
auto EverySizeIn(const TextLanguage (&languages)[N]) {
    return ::testing::Combine(::testing::ValuesIn(LayoutCheck::Sizes), ::testing::ValuesIn(languages));
}
inline constexpr TextLanguage kEveryLanguage[] = {TextLanguage::cn, TextLanguage::en, TextLanguage::russian,
                                                  TextLanguage::vietnamese};
inline std::string SizeAndLanguageName(const ::testing::TestParamInfo<SizeAndLanguage>& info) {
    const LayoutCheck::Size size = std::get<0>(info.param);
    return std::to_string(size.width) + "x" + std::to_string(size.height) + "_" + LanguageName(std::get<1>(info.param));
}

class LayoutInLanguage : public UiFrameworkFixture, public ::testing::WithParamInterface<SizeAndLanguage> {
protected:
    LayoutCheck::Size Size() const { return std::get<0>(GetParam()); }
    TextLanguage Language() const { return std::get<1>(GetParam()); }
    float Width() const { return static_cast<float>(Size().width); }
    float Height() const { return static_cast<float>(Size().height); }

    // The framework at the parameter's size, in an empty scene, over the shipped tables in its language.
    void StartInLanguage() {
        Start(Size().width, Size().height);
        engine_->Scenes().Register("Screens", 1, [](engine::Scene&) {});
        ASSERT_TRUE(engine_->Scenes().LoadScene("Screens"));
        tables_.emplace(std::make_shared<FolderTextSource>(SourceDir() / "data"));
        UseTextRowsIn<TextCfg>(Language());
        fonts_.emplace();
    }

    // LayoutCheck's faults of the window, and its small texts and split words of `panel`, each naming `what`.
    std::vector<std::string> Faults(const std::string& what, const engine::Node& panel) const {
        std::vector<std::string> faults = LayoutCheck::Faults(what, Width(), Height());
        for (std::string& fault : LayoutCheck::SmallTexts(what, panel, Height())) faults.push_back(std::move(fault));
        for (std::string& fault : LayoutCheck::SplitWords(what, panel)) faults.push_back(std::move(fault));
        return faults;
    }

    // Where, for a failure message: "at 960x540 in russian: N faults: ...".
    std::string Described(const std::vector<std::string>& faults) const {
        return "at " + std::to_string(Size().width) + "x" + std::to_string(Size().height) + " in " +
               LanguageName(Language()) + ": " + LayoutCheck::Listed(faults);
    }

    void TearDown() override {
        fonts_.reset();
        tables_.reset();
        UiFrameworkFixture::TearDown();
    }

private:
    // Dropped before the framework the fixture tears down.
    std::optional<ScopedConfigSource> tables_;
    std::optional<ScopedGameFonts> fonts_;
};

}  // namespace quillfen::test
