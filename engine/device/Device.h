// What the game asks of the device: the system language (by the names the
// localization maps to its four languages), the device's name, a unique id
// kept in the data folder, the data folder, the app's version and the
// platform kind. Process-wide; tests override any of them (SetOverrides).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillfen::engine {

enum class PlatformKind : std::uint8_t { LinuxPlayer, WindowsPlayer, MacPlayer, AndroidPlayer, IosPlayer };

// Values that replace what the device reports; unset fields keep the device's.
struct DeviceOverrides {
    std::optional<std::string> systemLanguage;
    std::optional<std::string> deviceName;
    std::optional<std::string> uniqueId;
    std::optional<std::filesystem::path> dataDirectory;
    std::optional<std::string> appVersion;
    std::optional<PlatformKind> platform;
};

class Device {
public:
    // Language name of the user's locale (LC_ALL, then LC_MESSAGES, then
    // LANG): "English", "ChineseSimplified", "ChineseTraditional", "Chinese",
    // "Russian", "Vietnamese", "German", ... or "Unknown".
    static std::string SystemLanguage();
    // The language name of one locale text such as "zh_TW.UTF-8" or "ru_RU".
    static std::string LanguageFromLocale(std::string_view locale);

    // The host name, or "unknown".
    static std::string DeviceName();
    // Made once (32 hex digits) and kept in DataDirectory()/"device-id"; an
    // unusable file is moved aside and replaced. Read once per data folder.
    // A file that is there and cannot be read (or cannot be moved aside) is
    // never written over: a new id then holds for this session only.
    static std::string UniqueId();
    // True when UniqueId() is such a session-only id.
    static bool UniqueIdIsForThisSessionOnly();
    // Where the id is kept: DataDirectory()/"device-id".
    static std::filesystem::path UniqueIdFile();
    // $XDG_DATA_HOME/quillfen, else ~/.local/share/quillfen.
    static std::filesystem::path DataDirectory();
    // The project version the build was made from ("0.1.0").
    static std::string AppVersion();
    static PlatformKind Platform();

    // Replaces every override at once and forgets the cached unique id.
    static void SetOverrides(DeviceOverrides overrides);
    static const DeviceOverrides& Overrides();
    static void ClearOverrides() { SetOverrides({}); }
};

}  // namespace quillfen::engine
