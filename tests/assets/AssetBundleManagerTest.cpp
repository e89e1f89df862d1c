/*
 * Runs the bundle loader over a small packed folder and checks its reference counts, which decide
 * how long a bundle stays open. A load gives a dependency one reference for each list that brings
 * it in, and a release walks the same lists back. Synchronous loads answer in the call, while
 * asynchronous ones move forward when the storage is pumped: first the bundle, then its
 * dependencies, then the asset. Closed bundles are kept for reuse until their file changes or the
 * loader is reset. Dependencies are known after Init has read the manifest, so most tests start
 * there. The last tests read config tables through the loader.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "core/ConfigRow.h"
#include "core/ConfigTables.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/assets/BundleNaming.h"
#include "engine/prefab/PrefabRegistry.h"
#include "support/AssetsFixture.h"
#include "support/LogCapture.h"

namespace quillfen {
namespace {

using engine::LogLevel;
using test::LogCapture;

// The key under which RefCount, IsReadPending and HasDependencyList know a path, such as
// "assets.resources.prefab.a.ab" for "Prefab/A". Load takes the plain path instead.
std::string B(std::string_view path) {
    return engine::BundleNaming::BundleNameOfPath(path);
}

// A depends on Shared and the clip, B on Shared; Shared depends on Inner.
class Loader : public ::testing::Test {
protected:
    // Init is left to each test, because some of them check what the loader does before it has a
    // manifest.
    void SetUp() override {
        files_.WritePrefab("Prefab/A", {"Prefab/Shared", "Audio/Click"});
        files_.WritePrefab("Prefab/B", {"Prefab/Shared"});
        files_.WritePrefab("Prefab/Shared", {"Prefab/Inner"});
        files_.WritePrefab("Prefab/Inner", {});
        // The explicit length keeps the zero bytes: 4 for RIFF, 4 zeros and 4 for WAVE make 12.
        // Without it the string would end after RIFF.
        files_.Write("Audio/Click.wav", std::string("RIFF\0\0\0\0WAVE", 12));
        files_.Write("Config/TestCfg.txt", "1|one\n2|two");
        files_.Pack();
        loader_ = std::make_unique<AssetBundleManager>(files_.Root());
    }
    void Init() { loader_->Init(*host_); }

    // Empty when the path is refused, the bundle cannot be read or the bundle does not hold the
    // asset.
    std::optional<engine::Asset> Load(std::string_view path) {
        return loader_->LoadPathAsset(path, engine::BundleNaming::AssetNameOfPath(path));
    }
    // The path goes in with its slashes and capitals, and the loader turns it into the bundle name
    // itself. With `all` false, assets already taken from the bundle are meant to outlive the
    // release.
    void Unload(std::string_view path, bool all = true) {
        loader_->ReleaseBundle(std::string("assets.resources.") + std::string(path), all);
    }
    // Counts of the game's bundles (the manifest left out), by resource path.
    std::map<std::string, int> Counts() const {
        std::map<std::string, int> counts;
        for (std::string path :
             {"Prefab/A", "Prefab/B", "Prefab/Shared", "Prefab/Inner", "Audio/Click", "Config/TestCfg"}) {
            // A bundle without a record is left out, while one that is open at zero stays in with
            // 0. Comparing the whole map therefore tells closed from open at zero, and also
            // catches a bundle opened by mistake.
            if (auto c = loader_->RefCount(B(path))) counts[path] = *c;
        }
        return counts;
    }

    // Members are destroyed in reverse order, so the loader goes first, then the host and the
    // files it was working with.
    test::AssetsFixture files_;
    engine::Node::Ptr host_ = engine::Node::Create("GameBase");
    std::unique_ptr<AssetBundleManager> loader_;
};

TEST(AssetBundleNames, PathsGiveTheirBundleAndAssetNames) {
    struct Case {
        std::string_view path, bundle, asset;
    };
    // Slashes become dots and the bundle name is lowercased, while the asset name is the last part
    // of the path with its capitals kept: "Config/RoleCfg" gives "...config.rolecfg.ab" and
    // "RoleCfg". Spaces pass through unchanged.
    for (const Case& c : {Case{"Fonts/font_cn", "assets.resources.fonts.font_cn.ab", "font_cn"},
                          Case{"Config/RoleCfg", "assets.resources.config.rolecfg.ab", "RoleCfg"},
                          Case{"Audio/Kings Trailer", "assets.resources.audio.kings trailer.ab", "Kings Trailer"},
                          Case{"Plain", "assets.resources.plain.ab", "Plain"}}) {
        // The input still has the path's slashes and capitals after the dotted prefix, which is
        // the same form Unload hands to ReleaseBundle.
        const std::string bundle =
            AssetBundleManager::ToBundleName(std::string("assets.resources.") + std::string(c.path));
        EXPECT_EQ(bundle, c.bundle) << c.path;
        EXPECT_EQ(AssetBundleManager::ToBundleName(bundle), c.bundle) << "a bundle name passes unchanged";
        EXPECT_EQ(engine::BundleNaming::AssetNameOfPath(c.path), c.asset);
    }
    // The manifest's bundle has no suffix, and it is recognised by its exact capitals. The
    // lowercase spelling is treated like any other name and gets ".ab".
    EXPECT_EQ(AssetBundleManager::ToBundleName("AssetBundles"), "AssetBundles");
    EXPECT_EQ(AssetBundleManager::ToBundleName("assetbundles"), "assetbundles.ab");
}

TEST_F(Loader, InitRecordsTheManifestBundleOnce) {
    Init();
    EXPECT_TRUE(loader_->HasManifest());
    EXPECT_EQ(loader_->RefCount("AssetBundles"), 1);
}

TEST_F(Loader, SharedDependenciesAreCountedPerDependentAndReleasedWithThem) {
    Init();
    ASSERT_TRUE(Load("Prefab/A"));
    // Inner is read as Shared's dependency and counted again as A's.
    EXPECT_EQ(Counts(), (std::map<std::string, int>{
                            {"Prefab/A", 1}, {"Prefab/Shared", 1}, {"Prefab/Inner", 2}, {"Audio/Click", 1}}));
    // Shared is open already, so its own list is not walked again. B's list names both Shared and
    // Inner, and each gains one: Shared goes from 1 to 2, Inner from 2 to 3.
    ASSERT_TRUE(Load("Prefab/B"));
    EXPECT_EQ(Counts(),
              (std::map<std::string, int>{
                  {"Prefab/A", 1}, {"Prefab/B", 1}, {"Prefab/Shared", 2}, {"Prefab/Inner", 3}, {"Audio/Click", 1}}));
    // Inner drops by two, from 3 to 1: once for A's list and once for Shared's own list. Shared
    // drops from 2 to 1, and Click from 1 to closed.
    Unload("Prefab/A");
    // Shared stays open for B, but its own list was released and forgotten.
    EXPECT_EQ(Counts(), (std::map<std::string, int>{{"Prefab/B", 1}, {"Prefab/Shared", 1}, {"Prefab/Inner", 1}}));
    EXPECT_FALSE(loader_->HasDependencyList(B("Prefab/Shared")));
    Unload("Prefab/B");
    EXPECT_TRUE(Counts().empty());
    EXPECT_EQ(loader_->RefCount("AssetBundles"), 1) << "nothing releases the manifest";
}

// Loads of an open path are not paired with releases: two loads leave the count at 1, so the first
// release closes the bundle for both callers.
TEST_F(Loader, LoadingAnOpenPathAddsNoReferenceAndOneReleaseClosesIt) {
    Init();
    auto first = Load("Config/TestCfg");
    auto second = Load("Config/TestCfg");
    ASSERT_TRUE(second);
    EXPECT_EQ(Counts()["Config/TestCfg"], 1);
    Unload("Config/TestCfg", false);
    EXPECT_FALSE(loader_->RefCount(B("Config/TestCfg")));
    EXPECT_EQ(second->Text(), "1|one\n2|two") << "an asset taken stays usable";
    Unload("Config/TestCfg");  // a release of a closed path does nothing
    EXPECT_FALSE(loader_->RefCount(B("Config/TestCfg")));
}

TEST_F(Loader, ReleaseOfADependencyByItsOwnPathTakesADependentsReference) {
    Init();
    ASSERT_TRUE(Load("Prefab/B"));
    ASSERT_TRUE(Load("Prefab/Shared"));  // open with its dependencies: no reference
    EXPECT_EQ(Counts()["Prefab/Shared"], 1);
    // Shared's single reference belongs to B, as the direct load above added none. Releasing
    // Shared by its own path takes that reference and closes the bundle while B is still open.
    Unload("Prefab/Shared");
    EXPECT_FALSE(loader_->RefCount(B("Prefab/Shared")));
    // B is open but one of its dependencies is not: its release changes nothing.
    Unload("Prefab/B");
    EXPECT_EQ(Counts()["Prefab/B"], 1);
    // A new load of B reads only the missing dependency again, without a second record.
    ASSERT_TRUE(Load("Prefab/B"));
    EXPECT_EQ(Counts()["Prefab/B"], 1);
    EXPECT_EQ(Counts()["Prefab/Shared"], 1);
    // Nothing is left open, so reloading the missing dependency gave it exactly the references
    // that B's release takes back.
    Unload("Prefab/B");
    EXPECT_TRUE(Counts().empty());
}

// The two failures differ in what they leave behind: a wrong asset name still opens and counts the
// bundle, whereas an unreadable bundle leaves no record.
TEST_F(Loader, MissingAssetOrBundleGivesNone) {
    Init();
    EXPECT_FALSE(loader_->LoadPathAsset("Config/TestCfg", "Other"));
    EXPECT_EQ(Counts()["Config/TestCfg"], 1) << "the bundle stays open with its count";
    LogCapture logs;
    EXPECT_FALSE(Load("Config/Missing"));
    EXPECT_FALSE(loader_->RefCount(B("Config/Missing"))) << "a failed read is not recorded";
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "config.missing.ab"));
}

TEST_F(Loader, WithoutTheManifestBundlesOpenAloneAndSaySoOncePerRead) {
    LogCapture logs;
    // No Init has run, so there is no dependency list to follow: A opens alone and the missing
    // manifest is logged as one error.
    ASSERT_TRUE(Load("Prefab/A"));
    EXPECT_EQ(Counts(), (std::map<std::string, int>{{"Prefab/A", 1}}));
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, AssetBundleManager::kNoManifestError));
    ASSERT_TRUE(Load("Prefab/A"));  // counts as loaded with its dependencies now: no read
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

TEST_F(Loader, PathsThatCouldLeaveTheBundleFolderAreRefused) {
    Init();
    files_.Write("Secret.txt", "x");
    // The forms cover a parent step at the start and in the middle, a backslash, a drive letter, a
    // leading slash and a doubled slash.
    for (std::string_view path : {"../Secret", "Config/../Secret", "Config\\TestCfg", "C:Config/TestCfg",
                                  "/Config/TestCfg", "Config//TestCfg", ""}) {
        // A new capture for each path, so that the message for one path cannot satisfy the check
        // for the next.
        LogCapture logs;
        EXPECT_FALSE(Load(path)) << path;
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "refused the resource path")) << path;
        EXPECT_FALSE(loader_->InstantiatePathAsset(path, "x")) << path;
        bool called = false;
        // The callback writes to locals of this loop, which works because a refusal is answered
        // inside the call and is never queued for a later pump.
        loader_->InstantiatePathAssetAsync(path, "x", [&](engine::Node::Ptr node) {
            called = true;
            EXPECT_FALSE(node);
        });
        EXPECT_TRUE(called) << "answered at once";
        called = false;
        loader_->LoadPathAssetAsync(path, "x", [&](std::optional<engine::Asset> asset) {
            called = true;
            EXPECT_FALSE(asset);
        });
        EXPECT_TRUE(called) << "answered at once";
    }
    // No refused path reached the storage, and the manifest's bundle is still the single record.
    EXPECT_EQ(loader_->Storage().PendingCount(), 0u);
    EXPECT_EQ(loader_->LoadedBundleNames(), std::vector<std::string>{"AssetBundles"});
}

TEST_F(Loader, InstantiateCopiesPrefabsOnly) {
    Init();
    auto a = loader_->InstantiatePathAsset("Prefab/A", "A");
    auto again = loader_->InstantiatePathAsset("Prefab/A", "A");
    ASSERT_TRUE(a);
    ASSERT_TRUE(again);
    EXPECT_NE(a.get(), again.get());
    EXPECT_EQ(a->Name(), "A");
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(a->GetComponent<test::TestHolder>());
    // Instances are new on each call, but the prefab they are copied from is shared: two loads
    // give the same object.
    EXPECT_EQ(loader_->LoadPathPrefab("Prefab/A", "A").get(), loader_->LoadPathPrefab("Prefab/A", "A").get())
        << "parsed once while open";
    EXPECT_FALSE(loader_->InstantiatePathAsset("Config/TestCfg", "TestCfg")) << "a text is no template";
    EXPECT_FALSE(loader_->InstantiatePathAsset("Audio/Click", "Click"));
}

// A battle's effects close with the battle and open again with the next one.
TEST_F(Loader, AClosedBundleIsTakenBackUnreadUntilItsFileChanges) {
    Init();
    const auto first = loader_->LoadPathPrefab("Prefab/Inner", "Inner");
    ASSERT_TRUE(first);
    // Even a release that unloads everything keeps the closed bundle aside, which is what lets the
    // next load return the same prefab.
    Unload("Prefab/Inner");
    EXPECT_FALSE(loader_->RefCount(B("Prefab/Inner")));
    EXPECT_EQ(loader_->KeptBundleCount(), 1u);
    EXPECT_GT(loader_->KeptBundleBytes(), 0u);

    const auto again = loader_->LoadPathPrefab("Prefab/Inner", "Inner");
    EXPECT_EQ(again.get(), first.get()) << "neither read nor parsed again";
    EXPECT_EQ(Counts()["Prefab/Inner"], 1);
    EXPECT_EQ(loader_->KeptBundleCount(), 0u) << "open again, so no longer kept";
    Unload("Prefab/Inner");

    // Inner was released just before, so the next load finds a kept bundle whose file no longer
    // matches. The added child makes the new content visible in the copy.
    files_.WritePrefab("Prefab/Inner", {}, R"({"name": "Extra"})");
    files_.Pack();
    const auto changed = loader_->LoadPathPrefab("Prefab/Inner", "Inner");
    ASSERT_TRUE(changed);
    EXPECT_NE(changed.get(), first.get()) << "the file changed: read again";
    EXPECT_EQ(changed->Instantiate()->ChildCount(), 1u);
    Unload("Prefab/Inner");

    // A reset drops the kept bundles too, even when it is given the same folder again.
    loader_->Reset(files_.Root());
    EXPECT_EQ(loader_->KeptBundleCount(), 0u);
    EXPECT_EQ(loader_->KeptBundleBytes(), 0u);
}

// The pools' templates: a model with animators (on its root and on a child) made once into an inert
// copy that the next battle's pool copies again, registering nothing until a copy is made.
TEST_F(Loader, ATemplateIsMadeOnceInertAndKeptWithItsBundleUntilTheFileChanges) {
    struct TypeGuard {
        TypeGuard() {
            engine::PrefabRegistry::Register(
                "TestAnimator", [](const engine::PrefabProperties&) { return std::make_shared<engine::Animator>(); });
        }
        // Unregistering in the destructor also covers a failed ASSERT, which returns from the test
        // early and would otherwise leave the type registered for later tests.
        ~TypeGuard() { engine::PrefabRegistry::Unregister("TestAnimator"); }
    } types;
    const std::string model =
        R"({"format": 1, "root": {"name": "Model", "components": [{"type": "TestAnimator"}], )"
        R"("children": [{"name": "Part", "components": [{"type": "TestAnimator"}]}]}})";
    // SetUp has packed its files already, so the model added here needs a pack of its own before
    // it can be loaded.
    files_.Write("Prefab/Model.prefab.json", model);
    files_.Pack();
    Init();
    // The animation system is shared by the whole process, so the checks compare with this
    // starting count and not with zero.
    const std::size_t registered = engine::AnimationSystem::Count();

    const auto first = loader_->LoadPathTemplate("Prefab/Model", "Model");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetComponentsInChildren<engine::Animator>(true).size(), 2u);
    EXPECT_EQ(engine::AnimationSystem::Count(), registered) << "a template's animators are not registered";
    EXPECT_EQ(loader_->RefCount(B("Prefab/Model")), 1) << "a template takes a reference like a prefab";
    {
        // The copy lives just for this block. Its two animators, one on the root and one on the
        // child, raise the count by 2, and the count must fall back once the copy is gone.
        const engine::Node::Ptr copy = first->Clone();
        EXPECT_EQ(engine::AnimationSystem::Count(), registered + 2) << "a copy's animators are";
    }
    EXPECT_EQ(engine::AnimationSystem::Count(), registered);

    Unload("Prefab/Model");
    EXPECT_EQ(loader_->KeptBundleCount(), 1u);
    // The template comes back with its kept bundle: TemplatesMade stays at 1, and the reopened
    // bundle starts again with one reference.
    EXPECT_EQ(loader_->LoadPathTemplate("Prefab/Model", "Model"), first) << "the next battle copies the same one";
    EXPECT_EQ(loader_->TemplatesMade(), 1u);
    EXPECT_EQ(loader_->RefCount(B("Prefab/Model")), 1);
    Unload("Prefab/Model");

    files_.Write("Prefab/Model.prefab.json", R"({"format": 1, "root": {"name": "Model"}})");
    files_.Pack();
    const auto changed = loader_->LoadPathTemplate("Prefab/Model", "Model");
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, first) << "the file changed: made again";
    EXPECT_EQ(changed->ChildCount(), 0u);
    Unload("Prefab/Model");

    EXPECT_FALSE(loader_->LoadPathTemplate("Prefab/Missing", "Missing"));
    EXPECT_FALSE(loader_->LoadPathTemplate("Config/TestCfg", "TestCfg")) << "a text is no template";
    EXPECT_FALSE(loader_->RefCount(B("Config/TestCfg"))) << "and keeps nothing open";
    // The same failing call with the bundle already open: the attempt must neither close it nor
    // add to its count.
    ASSERT_TRUE(Load("Config/TestCfg"));
    EXPECT_FALSE(loader_->LoadPathTemplate("Config/TestCfg", "TestCfg"));
    EXPECT_EQ(loader_->RefCount(B("Config/TestCfg")), 1) << "a bundle open before stays as it was";
    // The two are the model's template before and after its file changed. The failed attempts are
    // not counted.
    EXPECT_EQ(loader_->TemplatesMade(), 2u);
    loader_->Reset(files_.Root());
    EXPECT_EQ(loader_->TemplatesMade(), 0u);
    EXPECT_EQ(engine::AnimationSystem::Count(), registered);
}

TEST_F(Loader, ResetForgetsEverythingAndReadsTheOtherFolder) {
    Init();
    ASSERT_TRUE(Load("Prefab/A"));
    // This read is still queued when Reset runs. Its callback must never be called, not even with
    // an empty node.
    loader_->InstantiatePathAssetAsync("Prefab/B", "B", [](engine::Node::Ptr) { ADD_FAILURE() << "dropped read"; });
    test::AssetsFixture other;
    other.Write("Config/OtherCfg.txt", "x|y");
    other.Pack();
    loader_->Reset(other.Root());
    EXPECT_FALSE(loader_->HasManifest());
    EXPECT_TRUE(loader_->LoadedBundleNames().empty());
    EXPECT_EQ(loader_->Storage().PendingCount(), 0u);
    // Reset forgot the manifest as well, so the new folder needs its own Init before dependencies
    // can be followed.
    Init();
    EXPECT_FALSE(Load("Prefab/A"));
    EXPECT_TRUE(Load("Config/OtherCfg"));
}

// --- asynchronous reads ---

class AsyncLoader : public Loader {
protected:
    // Starts an InstantiateAsync of the path whose result lands in `results_`.
    void Start(std::string_view path) {
        // The path is copied into the callback because the view may be gone by the time a pump
        // runs it. A failure is recorded as the path with ":none", and nodes that arrive are held
        // in `nodes_`.
        loader_->InstantiatePathAssetAsync(path, engine::BundleNaming::AssetNameOfPath(path),
                                           [this, p = std::string(path)](engine::Node::Ptr node) {
                                               results_.push_back(p + (node ? "" : ":none"));
                                               if (node) nodes_.push_back(node);
                                           });
    }
    // Lists bundle and asset reads together in queue order: a full name ending in ".ab" is a
    // bundle read, a short one such as "A" is an asset read.
    std::vector<std::string> Pending() { return loader_->Storage().PendingNames(); }

    std::vector<std::string> results_;
    std::vector<engine::Node::Ptr> nodes_;
};

TEST_F(AsyncLoader, BundleThenDependenciesInListOrderThenTheAsset) {
    Init();
    Start("Prefab/A");
    EXPECT_EQ(Pending(), std::vector<std::string>{B("Prefab/A")});
    EXPECT_TRUE(loader_->IsReadPending(B("Prefab/A")));
    // A pump finishes the reads that were waiting when it began; those it starts wait for the next
    // one. A therefore takes three pumps: its bundle, its three dependencies, its asset.
    loader_->Storage().Pump();
    EXPECT_EQ(Pending(), (std::vector<std::string>{B("Prefab/Shared"), B("Prefab/Inner"), B("Audio/Click")}));
    EXPECT_EQ(Counts()["Prefab/A"], 1);
    // Inner ends at 1 here, against 2 for the same load done synchronously, so counts from the two
    // ways of loading must not be expected to match.
    loader_->Storage().Pump();
    // Inner was in flight when Shared's step ran: neither counted nor awaited there.
    EXPECT_EQ(Counts(), (std::map<std::string, int>{
                            {"Prefab/A", 1}, {"Prefab/Shared", 1}, {"Prefab/Inner", 1}, {"Audio/Click", 1}}));
    EXPECT_FALSE(loader_->IsReadPending(B("Prefab/A")));
    EXPECT_EQ(Pending(), std::vector<std::string>{"A"}) << "the asset read comes last";
    EXPECT_TRUE(results_.empty());
    loader_->Storage().Pump();
    EXPECT_EQ(results_, std::vector<std::string>{"Prefab/A"});
    ASSERT_EQ(nodes_.size(), 1u);
    EXPECT_EQ(nodes_[0]->Parent(), nullptr);
}

TEST_F(AsyncLoader, OpenBundleReadsNoFileAndChangesNoCount) {
    Init();
    ASSERT_TRUE(Load("Prefab/A"));
    const auto before = Counts();
    Start("Prefab/A");
    EXPECT_EQ(Pending(), std::vector<std::string>{"A"});
    loader_->Storage().Pump();
    EXPECT_EQ(results_, std::vector<std::string>{"Prefab/A"});
    EXPECT_EQ(Counts(), before);
}

TEST_F(AsyncLoader, DependencyStepsSharingABundleInFlightDoNotWaitForIt) {
    Init();
    ASSERT_TRUE(Load("Prefab/Inner"));
    Start("Prefab/A");
    Start("Prefab/B");
    // Inner starts at 1 and is open for both steps, so A's and B's each add one, giving 3. Shared
    // is counted for A's step alone, which is why it ends at 1.
    loader_->Storage().Pump();
    // A's step started Shared; B's step found it in flight and settled at once.
    EXPECT_EQ(Pending(), (std::vector<std::string>{B("Prefab/Shared"), B("Audio/Click"), "B"}));
    EXPECT_EQ(Counts()["Prefab/Inner"], 3) << "open dependencies get one reference per dependent step";
    // This pump delivers B's asset and finishes Shared and Click, which lets A's asset read start.
    // The next pump delivers A, so B arrives first although A was asked for first.
    loader_->Storage().Pump();
    loader_->Storage().Pump();
    EXPECT_EQ(results_, (std::vector<std::string>{"Prefab/B", "Prefab/A"}));
    EXPECT_EQ(Counts()["Prefab/Shared"], 1);
}

TEST_F(AsyncLoader, ReleaseDuringTheDependencyStepLeavesTheBundleOpenAtZero) {
    Init();
    Start("Prefab/Shared");
    loader_->Storage().Pump();          // Shared recorded; Inner in flight
    ASSERT_TRUE(Load("Prefab/Inner"));  // read now; its own read will find the record
    Unload("Prefab/Shared");
    EXPECT_EQ(Counts()["Prefab/Shared"], 0) << "open while its read settles";
    loader_->Storage().Pump();
    loader_->Storage().Pump();
    EXPECT_EQ(results_, std::vector<std::string>{"Prefab/Shared"});
    EXPECT_EQ(Counts()["Prefab/Shared"], 0);
    // With no read pending any more, a release at zero closes Shared, and Inner goes with it.
    Unload("Prefab/Shared");
    EXPECT_TRUE(Counts().empty());
}

TEST_F(AsyncLoader, TwoReadsOfOneBundleMakeOneRecordAndTwoCopies) {
    Init();
    // Neither call finds the bundle open, so both queue a read. The one that finishes second finds
    // the record made by the first and adds no reference.
    Start("Prefab/Inner");
    Start("Prefab/Inner");
    EXPECT_EQ(Pending().size(), 2u);
    loader_->Storage().Pump();
    loader_->Storage().Pump();
    EXPECT_EQ(results_, (std::vector<std::string>{"Prefab/Inner", "Prefab/Inner"}));
    ASSERT_EQ(nodes_.size(), 2u);
    EXPECT_NE(nodes_[0].get(), nodes_[1].get());
    EXPECT_EQ(Counts()["Prefab/Inner"], 1);
}

// Unlike the synchronous load, this one logs no error. With no dependencies to look up, two pumps
// are enough: the bundle, then the asset.
TEST_F(AsyncLoader, WithoutTheManifestTheBundleAndAssetStillArriveSilently) {
    LogCapture logs;
    Start("Prefab/A");
    loader_->Storage().Pump();
    loader_->Storage().Pump();
    EXPECT_EQ(results_, std::vector<std::string>{"Prefab/A"});
    EXPECT_EQ(Counts(), (std::map<std::string, int>{{"Prefab/A", 1}}));
    EXPECT_EQ(logs.Count(LogLevel::Error), 0u);
}

TEST_F(AsyncLoader, APathsAssetOfAnyKindArrivesAfterItsBundleAndDependencies) {
    Init();
    using Got = std::pair<std::string, std::optional<engine::AssetKind>>;
    std::vector<Got> got;
    // Makes a callback that notes its label with the kind of asset received, or no kind when none
    // came.
    const auto keep = [&got](std::string what) {
        return [&got, what](std::optional<engine::Asset> asset) {
            got.emplace_back(what, asset ? std::optional(asset->Kind()) : std::nullopt);
        };
    };
    loader_->LoadPathAssetAsync("Config/TestCfg", "TestCfg", keep("table"));
    loader_->LoadPathAssetAsync("Audio/Click", "Click", keep("clip"));
    loader_->LoadPathAssetAsync("Prefab/B", "B", keep("prefab"));
    loader_->Storage().Pump();  // the bundles; B's dependency read starts
    EXPECT_TRUE(got.empty()) << "every answer waits for its asset read";
    // The table and the clip arrive with the first pump of this loop, the prefab with the second,
    // after its dependencies. The limit of 3 keeps a lost answer from looping forever.
    for (int i = 0; i < 3 && got.size() < 3; ++i) loader_->Storage().Pump();
    EXPECT_EQ(got, (std::vector<Got>{{"table", engine::AssetKind::Text},
                                     {"clip", engine::AssetKind::AudioClip},
                                     {"prefab", engine::AssetKind::Prefab}}));
    EXPECT_EQ(Counts(), (std::map<std::string, int>{{"Prefab/B", 1},
                                                    {"Prefab/Shared", 1},
                                                    {"Prefab/Inner", 1},
                                                    {"Audio/Click", 1},
                                                    {"Config/TestCfg", 1}}));
    // An asset the open bundle does not hold: none, and the bundle keeps its count.
    got.clear();
    loader_->LoadPathAssetAsync("Config/TestCfg", "Other", keep("other"));
    loader_->Storage().Pump();
    EXPECT_EQ(got, (std::vector<Got>{{"other", std::nullopt}}));
    EXPECT_EQ(Counts()["Config/TestCfg"], 1);
}

TEST_F(AsyncLoader, MissingBundleOrNonPrefabGivesNone) {
    Init();
    LogCapture logs;
    // The missing bundle is answered as soon as its read fails, while the text table must first be
    // read as an asset before it proves to be no prefab.
    Start("Prefab/Missing");
    Start("Config/TestCfg");
    loader_->Storage().Pump();
    loader_->Storage().Pump();
    EXPECT_EQ(results_, (std::vector<std::string>{"Prefab/Missing:none", "Config/TestCfg:none"}));
    EXPECT_FALSE(loader_->IsReadPending(B("Prefab/Missing")));
    EXPECT_FALSE(loader_->RefCount(B("Prefab/Missing")));
}

}  // namespace
}  // namespace quillfen

// --- the table store reads its tables from the bundles ---

namespace quillfen {
namespace {

// A row of the packed table: "2|two" splits at the first bar into the key "2" and the text "two".
class TestCfg : public ConfigRow {
public:
    static constexpr std::string_view Name = "TestCfg";
    static constexpr bool HasKey = true;
    std::string text;
    void Parse(std::string_view line) override {
        const auto bar = line.find('|');
        id = std::string(line.substr(0, bar));
        text = std::string(line.substr(bar + 1));
    }
};

class TablesFromBundles : public Loader {
protected:
    // The table source is static, so it is cleared to keep later tests from reading through this
    // fixture's loader.
    void TearDown() override { ConfigTables::SetSource(nullptr); }
};

TEST_F(TablesFromBundles, TablesLoadThroughTheLoaderWhichClosesTheirBundle) {
    Init();
    ASSERT_TRUE(ConfigTables::Get<TestCfg>("2"));
    // Rows are copies of the line's text, so they remain readable after the bundle they came from
    // has closed.
    EXPECT_EQ(ConfigTables::Get<TestCfg>("2")->text, "two");
    EXPECT_EQ(ConfigTables::GetAll<TestCfg>().size(), 2u);
    EXPECT_FALSE(loader_->RefCount(B("Config/TestCfg"))) << "released with unload-all once parsed";
}

TEST_F(TablesFromBundles, AGoneLoaderFailsTheLoadInsteadOfBeingReached) {
    Init();
    // The loader goes before this test asks for a table, so Get has to turn to the source, which
    // must report the loss and give no row.
    loader_.reset();
    LogCapture logs;
    EXPECT_FALSE(ConfigTables::Get<TestCfg>("1"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "the bundle loader is gone"));
}

}  // namespace
}  // namespace quillfen
