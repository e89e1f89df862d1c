/*
 * Checks how Device works out the language, data directory, version and unique id from environment
 * variables, from overrides and from a device-id file. The overrides are static state and win over
 * the environment, so the environment tests clear them before reading anything. The id tests need
 * a HeadlessEngine alive first, then put a file in place, ask for the id and look at what became
 * of the file. As the id is cached, they set the overrides again whenever the file has to be
 * consulted anew.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/device/Device.h"
#include "support/HeadlessEngine.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace quillfen::engine {
namespace {

namespace fs = std::filesystem;

// An empty string fails, because find_first_not_of reports npos for it too and a missing id or
// version would otherwise pass. With the allowed set "0123456789.", "9.9.9" passes and "9.9a"
// fails at the 'a'.
bool AllOf(const std::string& s, const char* allowed) {
    return !s.empty() && s.find_first_not_of(allowed) == std::string::npos;
}

using test::ScopedEnv;

// The region matters only for Chinese here: CN and SG give simplified, TW and HK traditional, and
// a bare "zh" plain "Chinese". An encoding (".UTF-8"), a modifier ("@euro") or a hyphen in place
// of the underscore must not change the answer, and "C" or an empty locale is "Unknown" rather
// than English.
TEST(Device, NamesTheLanguageOfALocale) {
    const struct {
        const char* locale;
        const char* language;
    } cases[] = {
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"ru_RU.UTF-8", "Russian"},
        {"vi_VN", "Vietnamese"},
        {"en_US.UTF-8", "English"},
        {"de_DE@euro", "German"},
        {"pt-BR", "Portuguese"},
        {"C", "Unknown"},
        {"", "Unknown"},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(Device, SystemLanguagePrefersLcAllThenLcMessagesThenLang) {
    Device::ClearOverrides();
    ScopedEnv lang("LANG", "ru_RU.UTF-8");
    // Unset, so that an LC_MESSAGES of the machine running the test cannot be picked ahead of LANG
    // in the last check.
    ScopedEnv messages("LC_MESSAGES", nullptr);
    {
        ScopedEnv all("LC_ALL", "vi_VN.UTF-8");
        EXPECT_EQ(Device::SystemLanguage(), "Vietnamese");
    }
    ScopedEnv emptyAll("LC_ALL", "");
    EXPECT_EQ(Device::SystemLanguage(), "Russian") << "an empty LC_ALL counts as unset";
}

TEST(Device, DataDirectoryFollowsXdgDataHome) {
    Device::ClearOverrides();
    // HOME counts only in the second half: with XDG_DATA_HOME unset the directory becomes HOME
    // plus ".local/share/quillfen".
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data");
        EXPECT_EQ(Device::DataDirectory(), fs::path("/srv/data/quillfen"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Device::DataDirectory(), fs::path("/home/player/.local/share/quillfen"));
}

TEST(Device, OverridesReplaceWhatTheDeviceReports) {
    DeviceOverrides overrides;
    overrides.systemLanguage = "ChineseTraditional";
    overrides.deviceName = "test-phone";
    overrides.uniqueId = "fixed-id";
    overrides.dataDirectory = "/data/test";
    overrides.appVersion = "9.9.9";
    overrides.platform = PlatformKind::AndroidPlayer;
    Device::SetOverrides(overrides);
    EXPECT_EQ(Device::SystemLanguage(), "ChineseTraditional");
    EXPECT_EQ(Device::DeviceName(), "test-phone");
    EXPECT_EQ(Device::UniqueId(), "fixed-id");
    EXPECT_EQ(Device::DataDirectory(), fs::path("/data/test"));
    EXPECT_EQ(Device::AppVersion(), "9.9.9");
    EXPECT_EQ(Device::Platform(), PlatformKind::AndroidPlayer);
    Device::ClearOverrides();
    const std::string version = Device::AppVersion();
    // Checks the shape and not the value, so a new version number does not break the test: digits
    // and exactly two dots.
    EXPECT_TRUE(AllOf(version, "0123456789.") && std::count(version.begin(), version.end(), '.') == 2) << version;
    EXPECT_EQ(Device::Platform(), PlatformKind::LinuxPlayer);
    EXPECT_FALSE(Device::DeviceName().empty());
}

TEST(Device, UniqueIdIsMadeOnceAndKeptInTheDataDirectory) {
    test::HeadlessEngine engine;  // points the data directory at a temporary folder
    const std::string id = Device::UniqueId();
    EXPECT_TRUE(id.size() == 32 && AllOf(id, "0123456789abcdef")) << id;
    const fs::path file = Device::DataDirectory() / "device-id";
    // A failed read becomes "", which can never equal an id followed by a newline.
    EXPECT_EQ(AtomicFile::Read(file).value_or(""), id + "\n");
    Device::SetOverrides(Device::Overrides());  // forgets the cached id
    EXPECT_EQ(Device::UniqueId(), id);

    // An emptied id file is moved aside and a new id made.
    std::ofstream(file, std::ios::trunc) << "  \n";
    // Without this the cached id would be returned and the emptied file never looked at.
    Device::SetOverrides(Device::Overrides());
    test::LogCapture logs;
    const std::string replaced = Device::UniqueId();
    EXPECT_NE(replaced, id);
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "no usable id"));
    // += appends to the file name itself, giving "device-id.unreadable"; /= would name an entry
    // below it.
    fs::path aside = file;
    aside += ".unreadable";
    EXPECT_TRUE(fs::exists(aside));
}

// A device-id file that is there and cannot be read is not "no file": the device's records are kept
// under that id. The game plays on with an id of its own for this session, and writes nothing over it.
TEST(Device, AnIdFileThatCannotBeReadIsKeptAndAnIdHoldsForThisSessionOnly) {
    struct Case {
        const char* name;
        void (*lay)(const fs::path& file);
        bool (*stillThere)(const fs::path& file);
    };
    // Both obstacles hold for root as well, whom permission bits would not stop. A plain blocking
    // open of a pipe without a writer would hang, and a link to itself cannot be resolved.
    const Case cases[] = {
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         [](const fs::path& file) { return fs::is_fifo(file); }},
        {"a link loop", [](const fs::path& file) { fs::create_symlink(file, file); },
         [](const fs::path& file) { return fs::is_symlink(file) && fs::read_symlink(file) == file; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::HeadlessEngine engine;
        const fs::path file = Device::UniqueIdFile();
        EXPECT_EQ(file, Device::DataDirectory() / "device-id");
        // mkfifo and create_symlink do not make missing parent directories.
        fs::create_directories(file.parent_path());
        // An ASSERT that fails inside lay returns from lay only; the rest of this pass still runs.
        c.lay(file);
        test::LogCapture logs;
        const std::string id = Device::UniqueId();
        EXPECT_TRUE(id.size() == 32 && AllOf(id, "0123456789abcdef")) << id;
        EXPECT_TRUE(Device::UniqueIdIsForThisSessionOnly());
        EXPECT_EQ(Device::UniqueId(), id);  // one id for the whole session
        EXPECT_TRUE(c.stillThere(file));
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "cannot read the device id"));
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "for this session only"));
        // Removes the link itself, since fs::remove does not follow links.
        fs::remove(file);
        // Once the file is gone, the next start makes and keeps an id as on a first start.
        Device::SetOverrides(Device::Overrides());
        const std::string kept = Device::UniqueId();
        EXPECT_FALSE(Device::UniqueIdIsForThisSessionOnly());
        EXPECT_EQ(AtomicFile::Read(file).value_or(""), kept + "\n");
    }
}

// An id file far past an id's size is not read whole: it is set aside unread, as one without a usable id.
TEST(Device, AnIdFileTooLargeIsSetAsideUnread) {
    test::HeadlessEngine engine;
    const fs::path file = Device::UniqueIdFile();
    fs::create_directories(file.parent_path());
    // The text starts with a well-formed id, so the size alone is what rules the file out.
    std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
    // Growing a file this way fills it with zero bytes, which many file systems store as a hole,
    // so 400 MiB need not take that much disk.
    fs::resize_file(file, 400u * 1024u * 1024u);
    test::LogCapture logs;
    const std::string id = Device::UniqueId();
    EXPECT_EQ(id.size(), 32u);
    // Unlike the unreadable file, this one could be moved out of the way, so the new id is saved
    // and lasts beyond the session.
    EXPECT_FALSE(Device::UniqueIdIsForThisSessionOnly());
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "is too large")) << logs.Errors();
    EXPECT_EQ(fs::file_size(file.string() + ".unreadable"), 400u * 1024u * 1024u);
    EXPECT_EQ(AtomicFile::Read(file).value_or(""), id + "\n");
}

}  // namespace
}  // namespace quillfen::engine
