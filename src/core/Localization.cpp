/*
 * Turns keys into player text through one process-wide pair of callbacks, while the language
 * belongs to each instance and is chosen at construction. SetTextRows has to run before Init,
 * which otherwise logs an error and loads nothing. Lookups made while nothing is bound still
 * return a string.
 */
#include "core/Localization.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace quillfen {

Localization::TextRows& Localization::Rows() {
    // Built on first use, so binding does not depend on the order of static initialisation.
    static TextRows rows;
    return rows;
}

void Localization::SetTextRows(TextRows rows) {
    Rows() = std::move(rows);
}

bool Localization::HasTextRows() {
    // find alone decides; loadAll may be left empty, and Init then skips the preload.
    return static_cast<bool>(Rows().find);
}

Localization::Localization() : Localization(engine::Device::SystemLanguage()) {}

Localization::Localization(std::string_view systemLanguage) : language_(LanguageOf(systemLanguage)) {}

TextLanguage Localization::LanguageOf(std::string_view systemLanguage) {
    if (systemLanguage == "ChineseSimplified" || systemLanguage == "ChineseTraditional" ||
        systemLanguage == "Chinese") {
        return TextLanguage::cn;
    }
    if (systemLanguage == "Russian") return TextLanguage::russian;
    if (systemLanguage == "Vietnamese") return TextLanguage::vietnamese;
    return TextLanguage::en;
}

void Localization::Init(engine::Node& /*host*/) {
    if (!HasTextRows()) {
        engine::Log::Error("Localization", "no text table is bound; every text shows as missing");
        return;
    }
    if (Rows().loadAll) Rows().loadAll();
}

std::string Localization::Text(std::string_view key) const {
    const TextRows& rows = Rows();
    // An unbound table takes the same path as a missing row, so callers never see null.
    const std::string* text = rows.find ? rows.find(key, language_) : nullptr;
    if (text == nullptr) return std::string(kMissingTextPrefix) + std::string(key);
    return *text;
}

std::string Localization::GetText(std::string_view key) {
    return Instance().Text(key);
}

std::string Localization::GetMultilineText(std::string_view key) {
    return ToMultiline(GetText(key));
}

std::string Localization::ToMultiline(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test comes before the look ahead, so a lone backslash at the end is copied as
        // it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace quillfen
