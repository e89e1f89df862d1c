/*
 * Passes key, browser and quit requests to three functions given at construction, and answers for
 * itself where one is empty. Each is tested before use, because calling an empty std::function
 * throws.
 */
#include "ui/framework/DevicePlatform.h"

#include <cctype>
#include <utility>

#include "core/WebAddress.h"
#include "engine/core/Log.h"
#include "engine/core/MissingHook.h"

namespace quillfen {
namespace {

constexpr std::string_view kChannel = "ui";

}  // namespace

DevicePlatform::DevicePlatform(KeyProbe keyHeld, UrlOpener openUrl, Quitter quit)
    : keyHeld_(std::move(keyHeld)), openUrl_(std::move(openUrl)), quit_(std::move(quit)) {}

void DevicePlatform::Quit(std::string_view reason) const {
    engine::Log::Error(kChannel, "the game ends: " + std::string(reason));
    if (!quit_) {
        engine::MissingHook::Report("DevicePlatform.quit");
        return;
    }
    quit_(std::string(reason));
}

bool DevicePlatform::KeyHeld(DeviceKey key) const {
    return keyHeld_ && keyHeld_(key);
}

bool DevicePlatform::OpenUrl(std::string_view address) const {
    // Checked before the opener, so a refused address gets the same answer with or without a
    // browser.
    if (!IsWebAddress(address)) {
        engine::Log::Warning(kChannel, "Not a web address, not opened: " + std::string(address));
        return false;
    }
    if (!openUrl_) {
        engine::Log::Info(kChannel, "No browser on this device; would open " + std::string(address));
        // True here means the address was accepted; a caller cannot tell from it that a page was
        // opened.
        return true;
    }
    openUrl_(std::string(address));
    return true;
}

bool DevicePlatform::IsWebAddress(std::string_view address) {
    return WebAddress::IsWebAddress(address);
}

}  // namespace quillfen
