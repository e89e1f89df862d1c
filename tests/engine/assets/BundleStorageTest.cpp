/*
 * Checks that asynchronous bundle and asset reads finish only when the storage is pumped, by hand
 * or by the frame loop's async phase, and that failed reads finish too. The fixture writes three
 * small bundles to a test folder, and completion callbacks note the bundle names in `order_`,
 * which the tests compare with the order they expect.
 */
#include <gtest/gtest.h>

#include "engine/assets/BundleStorage.h"
#include "engine/assets/BundleWriter.h"
#include "engine/core/FrameTasks.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"

namespace quillfen::engine {
namespace {

using test::AssetTestFolder;
using test::LogCapture;

class Storage : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::string name : {"a", "b", "c"}) {
            BundleWriter w;
            // The asset has the bare name and its bundle adds ".ab": "a.ab" holds the text asset
            // "a".
            w.Add(name, AssetKind::Text, "text of " + name);
            w.WriteFile(folder_.Str(name + ".ab"));
        }
    }
    // Runs before the fixture's members are destroyed, so no task of the frame loop is left
    // pointing at a dead storage.
    void TearDown() override { FrameTasks::Clear(); }

    // Starts a read whose completion appends the bundle name (or "null") to `order_`.
    std::shared_ptr<BundleRequest> Start(std::string name) {
        auto r = storage_.OpenAsync(name);
        r->OnCompleted([this](AsyncOperation& op) {
            auto& req = static_cast<BundleRequest&>(op);
            order_.push_back(req.GetBundle() ? req.BundleName() : "null");
        });
        return r;
    }

    // Declared before `storage_`, which is built from its path; being destroyed in reverse order,
    // the storage also goes first.
    AssetTestFolder folder_;
    BundleStorage storage_{folder_.Str()};
    std::vector<std::string> order_;
};

TEST_F(Storage, AsyncReadsCompleteOnlyWhenPumpedInStartOrder) {
    auto a = Start("a.ab");
    // The returned request is dropped at once, so the storage itself has to keep it alive until it
    // completes.
    Start("b.ab");
    EXPECT_FALSE(a->IsDone());
    EXPECT_TRUE(order_.empty());
    EXPECT_EQ(storage_.PendingNames(), (std::vector<std::string>{"a.ab", "b.ab"}));
    EXPECT_EQ(storage_.Pump(), 2u);
    EXPECT_EQ(order_, (std::vector<std::string>{"a.ab", "b.ab"}));
    ASSERT_TRUE(a->IsDone());
    EXPECT_EQ(a->GetBundle()->ReadText("a"), "text of a");
}

TEST_F(Storage, TestsChooseTheCompletionOrder) {
    Start("a.ab");
    Start("b.ab");
    Start("c.ab");
    ASSERT_TRUE(storage_.CompleteAt(2));
    // The index counts the reads still pending: with "c.ab" taken out, 0 is "a.ab". An index past
    // the end, like the 5 below, completes nothing.
    ASSERT_TRUE(storage_.CompleteAt(0));
    EXPECT_FALSE(storage_.CompleteAt(5));
    storage_.Pump();
    EXPECT_EQ(order_, (std::vector<std::string>{"c.ab", "a.ab", "b.ab"}));
}

TEST_F(Storage, ReadsStartedByACompletionWaitForTheNextFrame) {
    auto a = storage_.OpenAsync("a.ab");
    // Starts a read while the storage is completing another; finishing it in the same pump would
    // let a chain of callbacks run on within one frame.
    a->OnCompleted([this](AsyncOperation&) { Start("b.ab"); });
    storage_.AttachToFrameLoop();
    const FrameContext frame{0.016f, 0.016f, 0.0, 1};
    FrameTasks::Run(FramePhase::Update, frame);  // not the async phase
    EXPECT_FALSE(a->IsDone());
    FrameTasks::Run(FramePhase::Async, frame);
    EXPECT_TRUE(a->IsDone());
    EXPECT_TRUE(order_.empty());
    EXPECT_EQ(storage_.PendingCount(), 1u);
    FrameTasks::Run(FramePhase::Async, frame);
    EXPECT_EQ(order_, (std::vector<std::string>{"b.ab"}));
    storage_.DetachFromFrameLoop();
    Start("c.ab");
    FrameTasks::Run(FramePhase::Async, frame);
    // Once detached, the async phase no longer pumps, so "c.ab" stays pending.
    EXPECT_EQ(storage_.PendingCount(), 1u);
}

TEST_F(Storage, AssetReadsCompleteBetweenFramesToo) {
    auto bundle = storage_.Open("a.ab");
    auto found = storage_.LoadAssetAsync(bundle, "a");
    auto missing = storage_.LoadAssetAsync(bundle, "zzz");
    // The name exists but as text: a wrong kind gives no asset, just like a missing name.
    auto wrongKind = storage_.LoadAssetAsync(bundle, "a", AssetKind::Prefab);
    EXPECT_FALSE(found->IsDone());
    storage_.Pump();
    ASSERT_TRUE(found->GetAsset());
    EXPECT_EQ(found->GetAsset()->Text(), "text of a");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->GetAsset());
    EXPECT_FALSE(wrongKind->GetAsset());
}

TEST_F(Storage, FailedAndUnsafeReadsCompleteWithNoBundle) {
    folder_.Write("bad.ab", "QFAB garbage");
    LogCapture log;
    Start("missing.ab");
    Start("bad.ab");
    Start("../a.ab");
    storage_.Pump();
    // A callback runs for each failure, so a caller waiting for completion is not left hanging; it
    // has to check for a null bundle.
    EXPECT_EQ(order_, (std::vector<std::string>{"null", "null", "null"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.ab"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.ab"));
    // The path is refused for its form, although "a.ab" itself is a bundle in the folder.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a plain file name"));
}

}  // namespace
}  // namespace quillfen::engine
