// What a screen test needs to lay a screen out in the game's real texts: the
// text table answering every key in one chosen language, whatever language the
// running localization picked at start-up (so a test reads another language's,
// often longer, texts without a second localization; Row is the table's row
// type, TextCfg), and the fonts the build packs, so texts are measured as the
// window draws them instead of with the measurer's fixed stand-in metrics.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "core/TextLanguage.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/TextMeasurer.h"

namespace quillfen::test {

template <class Row>
void UseTextRowsIn(TextLanguage language) {
    Localization::SetTextRows({[] { ConfigTables::GetAll<Row>(); },
                               [language](std::string_view key, TextLanguage) {
                                   return Localization::TextOf<Row>(key, language);
                               }});
}

// The languages whose texts run longest (English, the game's first, with them).
inline constexpr TextLanguage kLongTextLanguages[] = {TextLanguage::en, TextLanguage::russian,
                                                      TextLanguage::vietnamese};

inline std::string LanguageName(TextLanguage language) {
    switch (language) {
        case TextLanguage::cn:
            return "cn";
        case TextLanguage::russian:
            return "russian";
        case TextLanguage::vietnamese:
            return "vietnamese";
        default:
            return "en";
    }
}

// The build's fonts (the system packages the game's fonts come from) under the game's font names while it lives.
class ScopedGameFonts {
public:
    ScopedGameFonts() {
        engine::TextMeasurer::ClearCache();
        EXPECT_TRUE(engine::FontRegistry::Register("Fonts/font_eu", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        EXPECT_TRUE(
            engine::FontRegistry::Register("Fonts/font_cn", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"));
    }
    ~ScopedGameFonts() {
        engine::FontRegistry::Clear();
        engine::TextMeasurer::ClearCache();
    }
    ScopedGameFonts(const ScopedGameFonts&) = delete;
    ScopedGameFonts& operator=(const ScopedGameFonts&) = delete;
};

}  // namespace quillfen::test
