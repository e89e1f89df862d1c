// Every shipped template draws every text the game can set on it with a font
// that has the glyphs, in each of the four languages: a text drawn in a font
// without a character's glyph shows a box in its place.
//
// Each template under data/Prefab is brought to the screen as the game brings
// it in that language, by the game's own code and nothing of the test's: a
// screen through its creation step, the battle shop's offer card through the
// shop's own placing of it, a tip through the UI manager's, and any other
// template copied as the code that places it copies it; a frame runs, so the
// parts that fill or set their texts when they start have done so. Then every
// text's font, as its draw item hands it to the renderer (the toolkit's
// resolution of the language's font), is asked through SDL_ttf for
// each character of the text it shows, of every text of the text table in that
// language (any of them may be set on a text) and of the signs the game writes
// itself (digits, "+", "%", "/", ...).

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BoardPrefabTypes.h"
#include "battle/fx/FxPrefabTypes.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/IBattleSounds.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/TextCfg.h"
#include "core/FolderTextSource.h"
#include "core/SystemContainer.h"
#include "engine/audio/AudioPrefabTypes.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "support/ConfigFixture.h"
#include "support/GameTexts.h"
#include "support/LogCapture.h"
#include "support/RecordingBattleSounds.h"
#include "support/ShippedTemplates.h"
#include "support/UiFrameworkFixture.h"
#include "ui/framework/ScreenAreas.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/shop/ShopItem.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {
namespace {

struct Language {
    TextLanguage language;
    const char* systemName;  // the device's language name that picks it
};
constexpr Language kLanguages[] = {{TextLanguage::cn, "ChineseSimplified"},
                                   {TextLanguage::en, "English"},
                                   {TextLanguage::russian, "Russian"},
                                   {TextLanguage::vietnamese, "Vietnamese"}};

// The code points of UTF-8 text, control characters (line feeds, tabs) left out: they draw no glyph. A broken
// sequence is the table check's to report; it is skipped here.
std::vector<char32_t> CodePoints(std::string_view text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const engine::Utf8::Decoded step = engine::Utf8::Decode(text, i);
        const char32_t c = step.codePoint;
        if (step.wellFormed && c >= 0x20 && c != 0x7F) points.push_back(c);
        i += step.length;
    }
    return points;
}

std::string Utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Whether each font, as the renderer finds it by name, has a glyph for a character; asked once per font.
class GlyphQuery {
public:
    // SDL_ttf started as the text measurer starts it, and left running as it leaves it.
    GlyphQuery() {
        if (!TTF_WasInit()) {
            EXPECT_EQ(TTF_Init(), 0) << TTF_GetError();
        }
    }
    // Null when the name leads to no font.
    const engine::FontRegistry::Entry* Entry(const std::string& fontName) const {
        return engine::FontRegistry::Find(fontName);
    }
    bool Provides(const engine::FontRegistry::Entry& entry, char32_t c) {
        const std::string key = entry.Key();
        auto [it, added] = fonts_.try_emplace(key);
        if (added) it->second.font = entry.Open(16);
        if (!it->second.font) return false;
        auto [known, asked] = it->second.answers.try_emplace(c, false);
        if (asked) known->second = TTF_GlyphIsProvided32(it->second.font.get(), static_cast<Uint32>(c)) != 0;
        return known->second;
    }

private:
    struct Font {
        std::shared_ptr<TTF_Font> font;
        std::map<char32_t, bool> answers;
    };
    std::map<std::string, Font> fonts_;
};

// A character a font lacks, and where the game would set it.
struct Lack {
    char32_t c;
    std::string where;  // a text table key, or "its own text"
};

// The game's own ways to bring a template that is no screen onto one: the shop's placing of its offer card and the
// UI manager's of a tip (run here as the game runs them); any other template is copied as the code that places it
// copies it. No font is given here: each text draws in the font the toolkit resolves for it, as in the game.
engine::Node* PlacedByTheGame(const std::string& path, engine::Node& parent) {
    if (path == ShopItem::TemplatePath) {
        ShopItem* item = ShopItem::Create(parent);
        return item ? &item->GetNode() : nullptr;
    }
    if (path == UIManager::kTipPath) {
        TipMessageUI* tip = UIManager::ShowTip("");
        return tip ? &tip->GetNode() : nullptr;
    }
    engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(path);
    return copy ? parent.AddChild(std::move(copy), false) : nullptr;
}

// The font the renderer is handed for the text: its draw item's.
std::string DrawnFont(const engine::Text& text) {
    engine::DrawItem item;
    text.FillDrawItem(item);
    return item.font;
}

class TemplateGlyphs : public test::UiFrameworkFixture {
protected:
    void SetUp() override {
        test::RegisterAllTypes();
        Start();
        engine_->Scenes().Register("Screens", 1, [](engine::Scene&) {});
        ASSERT_TRUE(engine_->Scenes().LoadScene("Screens"));
        tables_.emplace(std::make_shared<FolderTextSource>(SourceDir() / "data"));
        fonts_.emplace();
        // As the game's start-up leaves it: a text whose font names no registered font draws in the Latin one.
        engine::FontRegistry::SetFallback("Fonts/font_eu");
        battle_.Register<IBattleSounds>(std::make_shared<test::RecordingBattleSounds>());
        running_.emplace(battle_);
    }
    void TearDown() override {
        ui_.reset();
        running_.reset();
        fonts_.reset();
        tables_.reset();
        UiFrameworkFixture::TearDown();
    }

    // The UI manager of a game started in the language: the one whose language font the screens take.
    void StartIn(const Language& language) {
        ui_.reset();
        localization_in_ = std::make_unique<Localization>(language.systemName);
        ui_ = std::make_unique<UIManager>(*loader_, *audio_, *localization_in_);
        ui_->Init(*host_);
        test::UseTextRowsIn<TextCfg>(language.language);
    }

    // Every template file under data/Prefab that holds a text, by its resource path.
    std::vector<std::string> TemplatePaths() const { return test::TemplatesWithText(SourceDir() / "data"); }

    // The characters of the table's texts in the language that `entry` lacks, each with the first key that has it.
    std::vector<Lack> TableLacks(const engine::FontRegistry::Entry& entry, TextLanguage language) {
        std::vector<Lack> lacks;
        std::set<char32_t> seen;
        for (char32_t c = 0x20; c < 0x7F; ++c) {
            if (!glyphs_.Provides(entry, c) && seen.insert(c).second) lacks.push_back({c, "the game's own signs"});
        }
        for (const TextCfg* row : ConfigTables::GetAll<TextCfg>()) {
            const std::string* text = Localization::TextOf<TextCfg>(row->id, language);
            for (char32_t c : CodePoints(text ? *text : std::string())) {
                if (!glyphs_.Provides(entry, c) && seen.insert(c).second) lacks.push_back({c, row->id});
            }
        }
        return lacks;
    }

    GlyphQuery glyphs_;

private:
    std::optional<test::ScopedConfigSource> tables_;
    std::optional<test::ScopedGameFonts> fonts_;
    SystemContainer battle_;
    std::optional<BattleRuntime::Binding> running_;
    std::unique_ptr<Localization> localization_in_;
};

std::string Described(const std::vector<Lack>& lacks) {
    std::string said;
    for (std::size_t i = 0; i < lacks.size() && i < 3; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(lacks[i].c));
        said += (i ? ", " : "") + Utf8Of(lacks[i].c) + " " + code + " (" + lacks[i].where + ")";
    }
    if (lacks.size() > 3) said += " and " + std::to_string(lacks.size() - 3) + " more";
    return said;
}

// The query tells a box from a glyph: the Latin font has no Chinese, the Chinese one has it.
TEST_F(TemplateGlyphs, TheGlyphQueryTellsAFontWithoutTheCharacter) {
    const auto* latin = glyphs_.Entry("Fonts/font_eu");
    const auto* chinese = glyphs_.Entry("Fonts/font_cn");
    ASSERT_TRUE(latin && chinese);
    EXPECT_FALSE(glyphs_.Provides(*latin, U'购'));
    EXPECT_TRUE(glyphs_.Provides(*chinese, U'购'));
    EXPECT_TRUE(glyphs_.Provides(*latin, U'ệ'));
    EXPECT_TRUE(glyphs_.Provides(*latin, U'Ж'));
}

TEST_F(TemplateGlyphs, EveryTemplateDrawsEveryTextOfEachLanguageInAFontWithItsGlyphs) {
    const std::vector<std::string> paths = TemplatePaths();
    ASSERT_GT(paths.size(), 60u);
    // Parts that start outside their screen or scene (the battle ground info without a board) say so: not a fault
    // of their fonts.
    const test::LogCapture logs;
    std::vector<std::string> faults;
    for (const Language& language : kLanguages) {
        StartIn(language);
        const std::string in = " in " + test::LanguageName(language.language);
        // Per font: what of the language's table it lacks.
        std::map<std::string, std::vector<Lack>> tableLacks;
        int texts = 0;
        for (const std::string& path : paths) {
#if !QUILLFEN_DEBUG_TOOLS
            // The developer panels' templates have no component types in a release build.
            if (path == "Prefab/UI/BattleDebugUI" || path == "Prefab/UI/DebugUI") continue;
#endif
            engine::Node* canvas = engine_->Scenes().ActiveScene()->CreateRoot("Canvas");
            canvas->AddComponent<engine::Canvas>();
            engine::Node* placed = PlacedByTheGame(path, *canvas);
            if (!placed) {
                faults.push_back(path + in + ": the template could not be made");
                canvas->DestroyImmediate();
                continue;
            }
            if (UIBase* screen = placed->GetComponent<UIBase>()) screen->RunCreated();
            engine_->AdvanceFrames(1);
            // Per font the texts drawn in it, and what of their own words it lacks.
            std::map<std::string, std::vector<std::string>> textsIn;
            std::map<std::string, std::vector<Lack>> ownLacks;
            for (engine::Text* text : placed->GetComponentsInChildren<engine::Text>(true)) {
                ++texts;
                const std::string name = text->GetNode().Path().substr(placed->Path().size());
                const std::string font = DrawnFont(*text);
                const engine::FontRegistry::Entry* entry = glyphs_.Entry(font);
                if (!entry) {
                    faults.push_back(path + name + in + ": its font \"" + font + "\" is no font");
                    continue;
                }
                textsIn[font].push_back(name.empty() ? "/" : name);
                for (char32_t c : CodePoints(text->GetText())) {
                    if (!glyphs_.Provides(*entry, c)) ownLacks[font].push_back({c, "its own text" + name});
                }
            }
            for (const auto& [font, names] : textsIn) {
                const engine::FontRegistry::Entry* entry = glyphs_.Entry(font);
                auto lacks = tableLacks.find(font);
                if (lacks == tableLacks.end()) {
                    lacks = tableLacks.emplace(font, TableLacks(*entry, language.language)).first;
                }
                std::vector<Lack> all = ownLacks[font];
                all.insert(all.end(), lacks->second.begin(), lacks->second.end());
                if (all.empty()) continue;
                std::string listed;
                for (std::size_t i = 0; i < names.size() && i < 4; ++i) listed += (i ? ", " : "") + names[i];
                if (names.size() > 4) listed += " and " + std::to_string(names.size() - 4) + " more";
                faults.push_back(path + in + ": " + font + " lacks " + Described(all) + "; drawn in it: " + listed);
            }
            if (!placed->IsChildOf(canvas)) placed->DestroyImmediate();
            canvas->DestroyImmediate();
            engine_->AdvanceFrames(1);
        }
        EXPECT_GT(texts, 400) << "the walk reached the templates' texts" << in;
    }
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

}  // namespace
}  // namespace quillfen
