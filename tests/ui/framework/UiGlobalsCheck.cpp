// Every screen test must leave the prefab registry as it found it: this binary
// runs all of them in one process (and ctest runs each alone), and a type one
// test registers changes what a later test's templates build (a real shop offer
// slot, with its own buttons, where a test had put its own stand-in). The check
// notes the registered types before each test and fails the test that ends with
// any added or gone, naming them. Screen fixtures put the registry back through
// the ScopedPrefabTypes their UiFrameworkFixture base holds; a test without one
// holds its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/prefab/PrefabRegistry.h"

namespace quillfen {
namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += " " + name;
    return joined;
}

class UiGlobalsCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { before_ = engine::PrefabRegistry::RegisteredTypes(); }
    // Runs before the result is printed (end events go to listeners in reverse order).
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::vector<std::string> after = engine::PrefabRegistry::RegisteredTypes();
        // Both lists come sorted.
        std::vector<std::string> added, gone;
        std::set_difference(after.begin(), after.end(), before_.begin(), before_.end(), std::back_inserter(added));
        std::set_difference(before_.begin(), before_.end(), after.begin(), after.end(), std::back_inserter(gone));
        if (!added.empty() || !gone.empty()) {
            ADD_FAILURE() << "the test left the prefab registry changed:\n  added" << Joined(added) << "\n  gone "
                          << Joined(gone);
        }
    }

    std::vector<std::string> before_;
};

// Google Test owns its listeners.
const bool checkInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new UiGlobalsCheck);
    return true;
}();

}  // namespace
}  // namespace quillfen
