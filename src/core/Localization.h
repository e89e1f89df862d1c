// Localization: every text the player reads, by key, in the language picked
// once from the device's system language ("ChineseSimplified",
// "ChineseTraditional" and "Chinese" give cn, "Russian" russian, "Vietnamese"
// vietnamese, anything else en). A missing key gives "缺少文本:" + the key, so
// missing texts show in play; an empty cell gives the empty text, with no
// fall-back to another language.
//
// A manager singleton started sixth by the app's root object; its Init loads
// the whole text table so the first lookup does not pay for it. Screens and
// services call the class-wide GetText / GetMultilineText and
// Instance().GetLanguage(). Main thread only.
//
// The text table's row type (TextCfg) belongs to the config layer above the
// core, so that layer binds it here at start-up with UseTextRows<TextCfg>():
// any row type with the text fields cn, en, russian and vietnamese will do.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ConfigTables.h"
#include "core/ManagerSingleton.h"
#include "core/TextLanguage.h"

namespace quillfen {

class Localization : public ManagerSingleton<Localization> {
public:
    static constexpr std::string_view kMissingTextPrefix = "缺少文本:";

    // How the text table is reached: load it whole, and find the text of a key
    // in a language (null when the table has no row of that key).
    struct TextRows {
        std::function<void()> loadAll;
        std::function<const std::string*(std::string_view key, TextLanguage language)> find;
    };
    static void SetTextRows(TextRows rows);
    static bool HasTextRows();
    // Binds the table store's rows of `Row` (the game's TextCfg): the table
    // "Config/<Row>" with the text fields cn, en, russian and vietnamese.
    template <class Row>
    static void UseTextRows();
    // The text of `key` in `language` among the rows of `Row` (English for a language the rows lack), or null.
    template <class Row>
    static const std::string* TextOf(std::string_view key, TextLanguage language);

    // Picks the language from engine::Device::SystemLanguage().
    Localization();
    // Picks it from the given system language name (tests).
    explicit Localization(std::string_view systemLanguage);
    static TextLanguage LanguageOf(std::string_view systemLanguage);

    // Loads the whole text table now.
    void Init(engine::Node& host) override;
    TextLanguage GetLanguage() const { return language_; }
    // The text of the key in this instance's language.
    std::string Text(std::string_view key) const;

    // On Instance().
    static std::string GetText(std::string_view key);
    // GetText with every backslash-n pair turned into a line feed.
    static std::string GetMultilineText(std::string_view key);
    static std::string ToMultiline(std::string_view text);

private:
    static TextRows& Rows();
    TextLanguage language_;
};

template <class Row>
const std::string* Localization::TextOf(std::string_view key, TextLanguage language) {
    const Row* row = ConfigTables::Get<Row>(key);
    if (row == nullptr) return nullptr;
    switch (language) {
        case TextLanguage::cn:
            return &row->cn;
        case TextLanguage::russian:
            return &row->russian;
        case TextLanguage::vietnamese:
            return &row->vietnamese;
        case TextLanguage::en:
            break;
    }
    return &row->en;  // English also for any other value
}

template <class Row>
void Localization::UseTextRows() {
    SetTextRows({[] { ConfigTables::GetAll<Row>(); },
                 [](std::string_view key, TextLanguage language) { return TextOf<Row>(key, language); }});
}

}  // namespace quillfen
