// What the screens ask of the device the game runs on: whether a key is held
// now (the developers' replay and test keys), the browser that opens the
// game's web pages, and the end of the game when it cannot go on. main.cpp builds the window's (SDL) and hands it to the
// game's root, which gives it to the UI manager; a screen reads it from the
// manager that made it. A default-made one is the headless device: no key is
// ever held, and a web page is logged, not opened. Tests give their UI manager
// one of their own.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillfen {

// The keys the game asks about.
enum class DeviceKey { W, M };

class DevicePlatform {
public:
    using KeyProbe = std::function<bool(DeviceKey key)>;
    using UrlOpener = std::function<void(const std::string& address)>;
    // Ends the game's loop (the window closes, the headless run stops), which then says why and exits.
    using Quitter = std::function<void(const std::string& reason)>;

    // The headless device.
    DevicePlatform() = default;
    // An empty probe holds no key; an empty opener logs the address it would open.
    DevicePlatform(KeyProbe keyHeld, UrlOpener openUrl, Quitter quit = {});

    bool KeyHeld(DeviceKey key) const;
    // Hands a web address to the browser and answers true; anything else is logged and refused (false),
    // so no address can make the browser's command do something else.
    bool OpenUrl(std::string_view address) const;
    // Ends the game, the reason logged as an error. A device given no way to end the game reports the
    // missing join ("DevicePlatform.quit") and the game goes on.
    void Quit(std::string_view reason) const;

    // True for "http://host..." or "https://host..." (either case) without spaces, control characters or
    // a user name before the host.
    static bool IsWebAddress(std::string_view address);

private:
    KeyProbe keyHeld_;
    UrlOpener openUrl_;
    Quitter quit_;
};

}  // namespace quillfen
