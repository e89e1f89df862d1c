// The iOS cloud bridge with no native side: it names itself and registers as
// the instance, moves under its host, refuses every storage request, hands the
// local save files to its list save joined by bars, and passes the native
// side's two answers on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "meta/cloud/iCloudDelegate.h"
#include "support/AssetTestFolder.h"
#include "support/LogCapture.h"

namespace quillfen::test {
namespace {

class ICloudDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = engine::Node::Create("Host");
        bridge = host->CreateChild("Bridge")->AddComponent<iCloudDelegate>();
    }
    void TearDown() override {
        if (host) host->DestroyImmediate();
    }

    engine::Node::Ptr host;
    iCloudDelegate* bridge = nullptr;
    AssetTestFolder folder;
};

TEST_F(ICloudDelegateTest, ComesIntoBeingAsTheNamedInstanceAndInitPutsItUnderTheHost) {
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->GetNode().Name(), "iCloud");
    EXPECT_EQ(iCloudDelegate::Instance(), bridge);

    engine::Node::Ptr other = engine::Node::Create("Game");
    bridge->Init(*other, folder.Path());
    EXPECT_EQ(bridge->GetNode().Parent(), other.get());
    EXPECT_EQ(bridge->LocalDataPath(), folder.Path());
    // The bridge goes with its node; no instance is left pointing at it.
    other->DestroyImmediate();
    EXPECT_EQ(iCloudDelegate::Instance(), nullptr);
}

TEST_F(ICloudDelegateTest, EveryStorageRequestReportsFalse) {
    bridge->Init(*host, folder.Path());
    folder.Write("player.data", "x");
    const std::vector<std::pair<const char*, std::function<bool()>>> requests = {
        {"Save", [&] { return bridge->Save("player.data", "text"); }},
        {"RemoveFromiCloud", [&] { return bridge->RemoveFromiCloud("player.data"); }},
        {"RemoveAllFromiCloud", [&] { return bridge->RemoveAllFromiCloud(); }},
        {"Load", [&] { return bridge->Load("player.data"); }},
        {"LoadAll", [&] { return bridge->LoadAll(); }},
        {"LoadAndCopy", [&] { return bridge->LoadAndCopy("player.data"); }},
        {"LoadAndCopyAll", [&] { return bridge->LoadAndCopyAll(); }},
        {"IsiCloudActive", [&] { return bridge->IsiCloudActive(); }},
        {"Save(list)", [&] { return bridge->Save(std::vector<std::string>{"player.data"}); }},
        {"SaveAll", [&] { return bridge->SaveAll(); }},
    };
    for (const auto& [name, request] : requests) EXPECT_FALSE(request()) << name;
    bridge->ReInit();
    EXPECT_EQ(folder.Read("player.data"), "x") << "nothing is stored or removed";
}

TEST_F(ICloudDelegateTest, SaveAllListsTheLocalFilesAndJoinsThemWithThePath) {
    bridge->Init(*host, folder.Path());
    folder.Write("b.data", "2");
    folder.Write("a.data", "1");
    folder.Write("sub/c.data", "3");  // a folder is not a file
    EXPECT_EQ(bridge->LocalFileNames(), (std::vector<std::string>{"a.data", "b.data"}));
    EXPECT_EQ(bridge->JoinPaths(bridge->LocalFileNames()),
              (folder.Path() / "a.data").string() + "|" + (folder.Path() / "b.data").string());
    EXPECT_EQ(bridge->JoinPaths({}), "");

    bridge->Init(*host, {});
    EXPECT_TRUE(bridge->LocalFileNames().empty()) << "an empty path lists nothing";
    LogCapture log;
    bridge->Init(*host, folder.Path() / "missing");
    EXPECT_TRUE(bridge->LocalFileNames().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no local save folder"));
    EXPECT_FALSE(bridge->SaveAll());
}

// A listener of the finished hook, as a screen or service would add one.
struct FinishedListener {
    std::vector<std::pair<bool, std::string>> heard;
    void OnFinished(bool ok, const std::string& file) { heard.emplace_back(ok, file); }
};

TEST_F(ICloudDelegateTest, TheNativeAnswersAreLoggedAndPassedOnToEveryListener) {
    FinishedListener first;
    FinishedListener second;
    LogCapture log;
    bridge->OnSaveSuccess("player.data");  // nobody listens yet: only the log line
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnSaveSuccess"));
    bridge->oniCloudFinished.Add({&first, &FinishedListener::OnFinished});
    bridge->oniCloudFinished.Add({&second, &FinishedListener::OnFinished});
    bridge->OnSaveSuccess("player.data");
    bridge->OnReadSuccess("player.data");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnReadSuccess file=player.data"));
    const std::vector<std::pair<bool, std::string>> both = {{true, ""}, {true, "player.data"}};
    EXPECT_EQ(first.heard, both);
    EXPECT_EQ(second.heard, both);
    // A listener removed with a delegate made anew hears nothing more.
    bridge->oniCloudFinished.Remove({&first, &FinishedListener::OnFinished});
    bridge->OnReadSuccess("other.data");
    EXPECT_EQ(first.heard.size(), 2u);
    EXPECT_EQ(second.heard.back(), (std::pair<bool, std::string>{true, "other.data"}));
}

}  // namespace
}  // namespace quillfen::test
