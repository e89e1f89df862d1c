// Test helpers for the explore layer: the shipped tables (data/Config) with
// tables of a test laid over them, a private save folder with its own save
// file manager, the wall clock held still (so a map is built from
// its seed alone), the shared random source seeded, and captured logs.
// Everything it installs is put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/FolderTextSource.h"
#include "engine/core/Random.h"
#include "meta/save/SaveFileManager.h"
#include "support/LogCapture.h"
#include "support/ScopedRandom.h"
#include "support/ScopedWallClock.h"

namespace quillfen::test {

// The test's own table texts first, then the shipped files.
class OverlayTextSource : public ConfigTextSource {
public:
    explicit OverlayTextSource(std::filesystem::path data) : folder_(std::move(data)) {}
    ConfigText Load(const std::string& path) override {
        const auto found = texts.find(path);
        if (found != texts.end()) return ConfigText{true, found->second, {}};
        return folder_.Load(path);
    }
    void Release(const std::string& path) override { folder_.Release(path); }
    std::map<std::string, std::string> texts;

private:
    FolderTextSource folder_;
};

class ExploreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        if (!source) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
        const std::filesystem::path data = std::filesystem::path(source) / "data";
        if (!std::filesystem::is_directory(data / "Config")) GTEST_SKIP() << "no data/Config in this tree";
        tables = std::make_shared<OverlayTextSource>(data);
        ConfigTables::SetSource(tables);
        folder = std::filesystem::temp_directory_path() /
                 ("quillfen-explore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        saves.Init(folder, "device-test");
        wallClock = std::make_unique<ScopedWallClock>([this] { return DateTime::FromTicks(ticks); });
        random = std::make_unique<ScopedRandom>(std::make_unique<engine::XorShift128>(7));
        installed = true;
    }
    void TearDown() override {
        if (!installed) return;
        random.reset();
        wallClock.reset();
        ConfigTables::SetSource(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    // Lays a table's text over the shipped one (before its first use).
    void SetTable(const std::string& table, const std::string& text) { tables->texts["Config/" + table] = text; }

    std::shared_ptr<OverlayTextSource> tables;
    std::filesystem::path folder;
    SaveFileManager saves;
    // The wall clock, UTC and local alike.
    std::int64_t ticks = 638000000000000000LL;
    std::unique_ptr<ScopedWallClock> wallClock;
    std::unique_ptr<ScopedRandom> random;
    LogCapture logs;
    bool installed = false;
};

}  // namespace quillfen::test
