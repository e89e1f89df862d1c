// Gives a UI manager a device of the test's own (held keys, a browser that
// records) for the lifetime of the object; the manager's device before comes
// back when it goes, also when an assertion ends the test early. Destroy it
// before the manager.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/framework/DevicePlatform.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {

class ScopedDevicePlatform {
public:
    ScopedDevicePlatform(UIManager& manager, DevicePlatform device) : manager_(manager), previous_(manager.Platform()) {
        manager_.SetPlatform(std::move(device));
    }
    ~ScopedDevicePlatform() { manager_.SetPlatform(std::move(previous_)); }
    ScopedDevicePlatform(const ScopedDevicePlatform&) = delete;
    ScopedDevicePlatform& operator=(const ScopedDevicePlatform&) = delete;

    // A device whose only held key is `key` while `held` is true, and whose browser does nothing.
    static DevicePlatform Holding(DeviceKey key, const bool& held) {
        return DevicePlatform([key, &held](DeviceKey asked) { return held && asked == key; }, {});
    }
    // A device holding no key whose browser records every address it is handed.
    static DevicePlatform Recording(std::vector<std::string>& opened) {
        return DevicePlatform({}, [&opened](const std::string& address) { opened.push_back(address); });
    }

private:
    UIManager& manager_;
    DevicePlatform previous_;
};

}  // namespace quillfen::test
