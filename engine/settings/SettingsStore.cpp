#include "engine/settings/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/device/UserDirs.h"

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "settings";

// A JSON number: -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
bool IsJsonNumber(std::string_view token) {
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < token.size() && token[at] >= '0' && token[at] <= '9') ++at;
        return at > from;
    };
    if (at < token.size() && token[at] == '-') ++at;
    if (at < token.size() && token[at] == '0') {
        ++at;
    } else if (!digits()) {
        return false;
    }
    if (at < token.size() && token[at] == '.') {
        ++at;
        if (!digits()) return false;
    }
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
        if (!digits()) return false;
    }
    return at == token.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of the escape at `at` (a backslash, "u" and four hex digits), or -1 when there is none.
int EscapedUnit(std::string_view text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
    int unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// The body of a JSON string (between its quotes) with what no string can hold (a surrogate escape
// without its pair, bytes that are not UTF-8) replaced by U+FFFD, as the store writes such text; `whole`
// false when something was. Other escapes are left for the reader to judge.
std::string MendedString(std::string_view body, bool& whole) {
    std::string out;
    out.reserve(body.size());
    std::size_t at = 0;
    while (at < body.size()) {
        if (body[at] == '\\') {
            const int unit = EscapedUnit(body, at);
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                const int next = EscapedUnit(body, at + 6);
                if (next >= 0xDC00 && next <= 0xDFFF) {
                    out.append(body.substr(at, 12));
                    at += 12;
                    continue;
                }
            }
            if (unit >= 0xD800 && unit <= 0xDFFF) {
                out.append("\\ufffd");
                whole = false;
                at += 6;
                continue;
            }
            const std::size_t length = std::min<std::size_t>(unit >= 0 ? 6 : 2, body.size() - at);
            out.append(body.substr(at, length));
            at += length;
            continue;
        }
        if (const std::size_t length = Utf8::SequenceLength(body, at); length > 0) {
            out.append(body.substr(at, length));
            at += length;
            continue;
        }
        out.append("\\ufffd");
        whole = false;
        ++at;
    }
    return out;
}

// The JSON reader refuses a whole document for one value it cannot hold, which would lose every setting
// for one wrong value. Such a value is read as null (a value of the wrong kind, skipped like any other):
// a number a double cannot hold ("1e999"), the non-JSON words NaN, Infinity and -Infinity that other
// writers leave, and a string with a surrogate escape without its pair or bytes that are not UTF-8. A key
// with such text is mended as the store writes one (U+FFFD in place of the broken part), so its value is
// kept. Everything else is left as it is, for the reader to judge. `replaced` counts the values.
std::string WithUnreadableValuesAsNull(std::string_view text, int& replaced) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            const std::size_t from = ++at;
            while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
            const std::string_view body = text.substr(from, std::min(at, text.size()) - from);
            const bool closed = at < text.size();  // else the reader refuses the document, as it stands
            at = std::min(at + 1, text.size());
            bool whole = true;
            const std::string mended = MendedString(body, whole);
            std::size_t next = at;
            while (next < text.size() && std::string_view(" \t\r\n").find(text[next]) != std::string_view::npos) ++next;
            const bool key = next < text.size() && text[next] == ':';
            if (!whole && !key) {
                out.append("null");
                ++replaced;
            } else {
                out.push_back('"');
                out.append(whole ? std::string(body) : mended);
                if (closed) out.push_back('"');
            }
            continue;
        }
        if (const std::string_view rest = text.substr(at);
            rest.starts_with("NaN") || rest.starts_with("Infinity") || rest.starts_with("-Infinity")) {
            out.append("null");
            ++replaced;
            at += rest.starts_with("NaN") ? 3 : rest.starts_with("Infinity") ? 8 : 9;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t from = at;
            while (at < text.size() && std::string_view("0123456789+-.eE").find(text[at]) != std::string_view::npos)
                ++at;
            const std::string_view token = text.substr(from, at - from);
            double value = 0.0;
            if (IsJsonNumber(token) &&
                std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc::result_out_of_range) {
                out.append("null");
                ++replaced;
            } else {
                out.append(token);
            }
            continue;
        }
        out.push_back(c);
        ++at;
    }
    return out;
}

}  // namespace

std::filesystem::path SettingsStore::DefaultPath() {
    return UserDirs::ConfigHome() / "quillfen" / "settings.json";
}

SettingsStore::SettingsStore(std::filesystem::path path) : path_(std::move(path)) {
    Load();
}

SettingsStore::~SettingsStore() {
    if (dirty_) Save();
}

void SettingsStore::Load() {
    // What writers killed mid-save left behind.
    AtomicFile::RemoveStaleTemporaries(path_.parent_path(), path_.filename().string());
    // What is read now is the file later saves go to (where there is none, the store makes it there).
    known_ = AtomicFile::IdentityOf(path_).value_or(AtomicFile::Identity{path_.lexically_normal()});
    std::string error;
    bool tooLarge = false;
    const auto text = AtomicFile::Read(path_, &error, MaxFileBytes, &tooLarge);
    if (!text && !tooLarge) {
        if (!error.empty()) {
            // The player's settings may be behind it: the defaults play, and nothing is written over it.
            held_ = true;
            Log::Error(kChannel, "cannot read the settings: " + error +
                                     "; the defaults are used and nothing is saved over the file");
        }
        return;
    }
    // A file past the bound was never written by the game: it is set aside like a damaged one, unread.
    int unreadable = 0;
    nlohmann::json doc = tooLarge ? nlohmann::json()
                                  : nlohmann::json::parse(WithUnreadableValuesAsNull(*text, unreadable), nullptr, false);
    const bool shaped = !tooLarge && !doc.is_discarded() && doc.is_object() && (!doc.contains("ints") || doc["ints"].is_object()) &&
                        (!doc.contains("floats") || doc["floats"].is_object()) &&
                        (!doc.contains("strings") || doc["strings"].is_object());
    if (!shaped) {
        const auto aside = AtomicFile::MoveAside(path_, "unreadable");
        if (aside) setAsideTo_ = *aside;
        held_ = !aside;
        Log::Warning(kChannel, "settings file " + path_.string() + (tooLarge ? " is too large (" + error + ")" : " is unreadable") + "; " +
                                   (aside ? "moved to " + aside->string() + "; starting empty"
                                          : std::string("could not move it aside; the defaults are used and "
                                                        "nothing is saved over it")));
        return;
    }
    int skipped = 0;
    if (doc.contains("ints")) {
        for (const auto& [key, v] : doc["ints"].items()) {
            // An unsigned number above the signed range would wrap when read as a signed one.
            const bool wraps = v.is_number_unsigned() &&
                               v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int32_t>::max());
            if (!wraps && v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max()) {
                values_[key] = static_cast<std::int32_t>(v.get<std::int64_t>());
            } else {
                ++skipped;
            }
        }
    }
    if (doc.contains("floats")) {
        for (const auto& [key, v] : doc["floats"].items()) {
            if (v.is_number() && std::isfinite(v.get<double>()) &&
                std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()) {
                values_[key] = static_cast<float>(v.get<double>());
            } else {
                ++skipped;
            }
        }
    }
    if (doc.contains("strings")) {
        for (const auto& [key, v] : doc["strings"].items()) {
            if (v.is_string()) {
                values_[key] = v.get<std::string>();
            } else {
                ++skipped;
            }
        }
    }
    if (skipped > 0) {
        Log::Warning(kChannel, std::to_string(skipped) + " settings of the wrong kind in " + path_.string() +
                                   " were skipped" +
                                   (unreadable > 0 ? " (" + std::to_string(unreadable) +
                                                         " of them a number too large or too small, not a number, "
                                                         "or broken text)"
                                                   : std::string()));
    }
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[std::string(key)] = std::move(value);
    dirty_ = true;
    failedSinceChange_ = false;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning(kChannel, "setting " + std::string(key) + " cannot store a non-finite number; refused");
        return;
    }
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool SettingsStore::Has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::Delete(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    failedSinceChange_ = false;
}

bool SettingsStore::Save() {
    if (!dirty_) return true;
    if (unwritten_) {
        if (!unwrittenTold_)
            Log::Warning(kChannel, "the settings are not saved to " + path_.string() + ": another game owns the folders");
        unwrittenTold_ = true;
        failedSinceChange_ = true;
        return false;
    }
    if (held_) {
        // Let go only once the file is gone: what is there was never read.
        std::error_code ec;
        const bool there = std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
        if (there || (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)) {
            errors_.Report(path_.string(),
                           "the settings are not saved: " + path_.string() + " could not be read and is kept as it is");
            failedSinceChange_ = true;
            return false;
        }
        held_ = false;
    }
    if (const std::string why = AtomicFile::WhyChanged(path_, known_); !why.empty()) {
        // Written through, the settings would replace a file of the player's own that a link now leads to.
        errors_.Report(path_.string(), "the settings are not saved: " + why + "; nothing is written there");
        failedSinceChange_ = true;
        return false;
    }
    nlohmann::json doc = {{"ints", nlohmann::json::object()},
                          {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            doc["ints"][key] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            doc["floats"][key] = *f;
        } else {
            doc["strings"][key] = std::get<std::string>(value);
        }
    }
    std::string error;
    // Invalid UTF-8 in a key or string is replaced rather than failing the save.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Never a file the next start would set aside: past the bound indented, the store is written compact;
    // past it even so, nothing is written and the file there stays as it is.
    if (text.size() > MaxFileBytes) text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (text.size() > MaxFileBytes) {
        errors_.Report(path_.string(), "the settings are not saved: even written compact they pass the " +
                                           std::to_string(MaxFileBytes) + " bytes a start reads; " + path_.string() +
                                           " is kept as it is");
        failedSinceChange_ = true;
        return false;
    }
    if (!AtomicFile::Write(path_, text, &error, nullptr, &known_)) {
        errors_.Report(path_.string(), "cannot save the settings: " + error);
        failedSinceChange_ = true;
        return false;
    }
    errors_.Clear(path_.string());
    dirty_ = false;
    failedSinceChange_ = false;
    return true;
}

void SettingsStore::SaveIfChanged() {
    if (dirty_ && !failedSinceChange_) Save();
}

}  // namespace quillfen::engine
