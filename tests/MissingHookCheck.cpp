// Linked into every test binary: a test during which the code under test reached a join that nobody
// installed fails, naming the join. A test that checks the report itself clears it before it ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/MissingHook.h"

namespace quillfen {
namespace {

class MissingHookCheck : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::MissingHook::Clear(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::string names;
        for (const std::string& name : engine::MissingHook::Reported()) names += " " + name;
        if (!names.empty()) ADD_FAILURE() << "the test reached joins that nobody installed:" << names;
        engine::MissingHook::Clear();
    }
};

// Google Test owns its listeners.
const bool checkInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new MissingHookCheck);
    return true;
}();

}  // namespace
}  // namespace quillfen
