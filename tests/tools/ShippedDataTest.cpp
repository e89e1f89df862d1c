// The game's own tables must pass the data validator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/ConfigTables.h"
#include "support/LogCapture.h"
#include "tools/DataValidator.h"

namespace quillfen {
namespace {

TEST(ShippedData, PassesTheValidator) {
    const char* source = std::getenv("QUILLFEN_SOURCE_DIR");
    if (source == nullptr) {
        GTEST_SKIP() << "QUILLFEN_SOURCE_DIR is not set (run through ctest)";
    }
    const std::filesystem::path data = std::filesystem::path(source) / "data";
    if (!std::filesystem::is_directory(data / "Config")) {
        GTEST_SKIP() << "no data/Config in this tree";
    }
    test::LogCapture logs;
    const auto problems = DataValidator(data).Run();
    ConfigTables::SetSource(nullptr);
    std::string text;
    for (const DataProblem& problem : problems) {
        text += problem.ToString() + "\n";
    }
    EXPECT_TRUE(problems.empty()) << text;
}

}  // namespace
}  // namespace quillfen
