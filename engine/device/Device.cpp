#include "engine/device/Device.h"

#include <openssl/rand.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <random>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/device/DataFolderLock.h"
#include "engine/device/UserDirs.h"

#ifndef QUILLFEN_APP_VERSION
#define QUILLFEN_APP_VERSION "0.0.0"
#endif

namespace quillfen::engine {
namespace {

constexpr std::string_view kChannel = "device";
constexpr std::string_view kIdFile = "device-id";
// An id is 32 hex digits and a line end; a file far past that was not written by the game.
constexpr std::uintmax_t kMaxIdFileBytes = 4096;

struct DeviceState {
    DeviceOverrides overrides;
    std::optional<std::string> cachedId;
    std::filesystem::path cachedIdFolder;
    // The id file was there and could not be read (or its unusable text could not be moved aside): the
    // id in play holds for this session only and nothing is written over the file.
    bool idForThisSessionOnly = false;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},
    {"et", "Estonian"},  {"fo", "Faroese"},   {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"}, {"es", "Spanish"},   {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"hi", "Hindi"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// An id read back from the file is kept when it looks like one we could have
// written or an older build wrote: printable, no spaces, not too long.
bool UsableId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isgraph(c) != 0; });
}

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

std::string NewId() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (const unsigned char b : bytes) {
        id.push_back(kHex[b >> 4]);
        id.push_back(kHex[b & 0x0f]);
    }
    return id;
}

std::string ReadOrCreateId(const std::filesystem::path& folder, bool& forThisSessionOnly) {
    const std::filesystem::path file = folder / kIdFile;
    forThisSessionOnly = false;
    std::string error;
    bool tooLarge = false;
    const auto text = AtomicFile::Read(file, &error, kMaxIdFileBytes, &tooLarge);
    if (DataFolderLock::IsOwnedByAnotherGame(folder)) {
        // The file is the owning game's to make or mend: its id is read as it is, and nothing is written.
        const std::string id = text ? Trimmed(*text) : std::string();
        if (UsableId(id)) return id;
        Log::Warning(kChannel, "no usable device id in " + file.string() +
                                   ", and another game owns the folder: a new id holds for this run and is not kept");
        return NewId();
    }
    if (text || tooLarge) {
        // A file past the bound holds no id the game wrote: set aside unread, like one with a bad id.
        const std::string id = text ? Trimmed(*text) : std::string();
        if (UsableId(id)) return id;
        const auto aside = AtomicFile::MoveAside(file, "unreadable");
        Log::Warning(kChannel, "device id file " + file.string() + (tooLarge ? " is too large (" + error + ")" : " holds no usable id") + "; " +
                                   (aside ? "moved to " + aside->string() : std::string("could not move it aside")));
        forThisSessionOnly = !aside;
    } else if (!error.empty()) {
        // A read error is not "no file": the id may be readable again next time, and the device's
        // records are kept under it.
        Log::Error(kChannel, "cannot read the device id: " + error);
        forThisSessionOnly = true;
    }
    std::string id = NewId();
    if (forThisSessionOnly) {
        Log::Error(kChannel, "the device id file " + file.string() +
                                 " is kept as it is; a new id holds for this session only");
        return id;
    }
    if (!AtomicFile::Write(file, id + "\n", &error)) {
        Log::Error(kChannel, "cannot keep the new device id: " + error + "; it holds for this run only");
    }
    return id;
}

}  // namespace

std::string Device::LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], also with "-" between the first two.
    const auto end = locale.find_first_of(".@");
    const std::string_view tag = locale.substr(0, end);
    const auto sep = tag.find_first_of("_-");
    const std::string language = Lower(tag.substr(0, sep));
    const std::string region = sep == std::string_view::npos ? std::string{} : Lower(tag.substr(sep + 1));
    if (language == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return "ChineseTraditional";
        if (region == "cn" || region == "sg" || region == "hans") return "ChineseSimplified";
        return "Chinese";
    }
    if (language == "vi") return "Vietnamese";
    for (const auto& entry : kLanguages) {
        if (entry.code == language) return std::string(entry.name);
    }
    return "Unknown";
}

std::string Device::SystemLanguage() {
    if (State().overrides.systemLanguage) return *State().overrides.systemLanguage;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return LanguageFromLocale(value);
    }
    return "Unknown";
}

std::string Device::DeviceName() {
    if (State().overrides.deviceName) return *State().overrides.deviceName;
    std::array<char, 256> buffer{};
    if (::gethostname(buffer.data(), buffer.size() - 1) != 0 || buffer[0] == '\0') return "unknown";
    return std::string(buffer.data());
}

std::filesystem::path Device::DataDirectory() {
    if (State().overrides.dataDirectory) return *State().overrides.dataDirectory;
    return UserDirs::DataHome() / "quillfen";
}

std::string Device::UniqueId() {
    DeviceState& s = State();
    if (s.overrides.uniqueId) return *s.overrides.uniqueId;
    const std::filesystem::path folder = DataDirectory();
    if (!s.cachedId || s.cachedIdFolder != folder) {
        s.cachedId = ReadOrCreateId(folder, s.idForThisSessionOnly);
        s.cachedIdFolder = folder;
    }
    return *s.cachedId;
}

bool Device::UniqueIdIsForThisSessionOnly() {
    DeviceState& s = State();
    if (s.overrides.uniqueId) return false;
    UniqueId();
    return s.idForThisSessionOnly;
}

std::filesystem::path Device::UniqueIdFile() {
    return DataDirectory() / kIdFile;
}

std::string Device::AppVersion() {
    if (State().overrides.appVersion) return *State().overrides.appVersion;
    return QUILLFEN_APP_VERSION;
}

PlatformKind Device::Platform() {
    if (State().overrides.platform) return *State().overrides.platform;
#if defined(__ANDROID__)
    return PlatformKind::AndroidPlayer;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return PlatformKind::IosPlayer;
#else
    return PlatformKind::MacPlayer;
#endif
#elif defined(_WIN32)
    return PlatformKind::WindowsPlayer;
#else
    return PlatformKind::LinuxPlayer;
#endif
}

void Device::SetOverrides(DeviceOverrides overrides) {
    DeviceState& s = State();
    s.overrides = std::move(overrides);
    s.cachedId.reset();
    s.cachedIdFolder.clear();
    s.idForThisSessionOnly = false;
}

const DeviceOverrides& Device::Overrides() {
    return State().overrides;
}

}  // namespace quillfen::engine
