// The shipped tables (data/Config of the source tree) as the table store's
// source, for the tests that hold the shipped rows against the classes that
// read them. ctest gives the tests the source folder (QUILLFEN_SOURCE_DIR);
// under ctest a missing data folder fails the test, so a broken tree can never
// pass as skipped. Run by hand without the variable, the test is skipped.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/FolderTextSource.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"

namespace quillfen::test {

class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
        if (source == nullptr) GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (ctest sets it)";
        data = std::filesystem::path(source) / "data";
        ASSERT_TRUE(std::filesystem::is_directory(data / "Config")) << data << " holds no Config folder";
        tables_.emplace(std::make_shared<FolderTextSource>(data));
    }
    void TearDown() override { tables_.reset(); }

    std::filesystem::path data;
    LogCapture logs;

private:
    std::optional<ScopedConfigSource> tables_;
};

}  // namespace quillfen::test
