/*
 * Pairs each document with its configured address and hands the device's result back to the caller
 * unchanged.
 */
#include "ui/shop/DocumentLinks.h"

#include "ui/framework/DevicePlatform.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

bool DocumentLinks::OpenPrivacyPolicy(const DevicePlatform& device) {
    return device.OpenUrl(UiFormat::PrivacyPolicyUrl());
}

bool DocumentLinks::OpenTermsOfService(const DevicePlatform& device) {
    return device.OpenUrl(UiFormat::TermsOfServiceUrl());
}

}  // namespace quillfen
