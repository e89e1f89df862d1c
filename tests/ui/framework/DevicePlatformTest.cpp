// The device the screens run on: the headless one holds no key and only logs
// a web page; any device refuses an address that is no web page before its
// browser sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "ui/framework/DevicePlatform.h"

namespace quillfen {
namespace {

TEST(DevicePlatform, TheHeadlessDeviceHoldsNoKeyAndLogsTheWebPageItWouldOpen) {
    test::LogCapture logs;
    const DevicePlatform headless;
    EXPECT_FALSE(headless.KeyHeld(DeviceKey::W));
    EXPECT_FALSE(headless.KeyHeld(DeviceKey::M));
    EXPECT_TRUE(headless.OpenUrl("https://quillfen.example/privacy"));
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "would open https://quillfen.example/privacy"));
}

TEST(DevicePlatform, OnlyAWebAddressReachesTheBrowser) {
    test::LogCapture logs;
    std::vector<std::string> opened;
    const DevicePlatform device([](DeviceKey key) { return key == DeviceKey::M; },
                                [&opened](const std::string& address) { opened.push_back(address); });
    EXPECT_TRUE(device.KeyHeld(DeviceKey::M));
    EXPECT_FALSE(device.KeyHeld(DeviceKey::W));
    for (const char* refused : {"file:///etc/passwd", "--new-window", "https://host/a b", "https://user@host/", ""})
        EXPECT_FALSE(device.OpenUrl(refused)) << refused;
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "Not a web address, not opened: file:///etc/passwd"));
    EXPECT_TRUE(device.OpenUrl("HTTPS://quillfen.example/terms?x=1"));
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://quillfen.example/terms?x=1"});
}

}  // namespace
}  // namespace quillfen
