// The privacy policy and terms of service documents that the home shop and
// settings screens open in the device's browser. The two addresses are build
// settings (UiFormat), and they are the only ones opened here; the device
// platform still hands only an http or https address with a host to the browser.
#pragma once

namespace quillfen {

class DevicePlatform;

class DocumentLinks {
public:
    DocumentLinks() = delete;

    // Through the device's browser; false (logged) when the build's address is no web address.
    static bool OpenPrivacyPolicy(const DevicePlatform& device);
    static bool OpenTermsOfService(const DevicePlatform& device);
};

}  // namespace quillfen
