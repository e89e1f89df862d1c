// What the app installs at start-up for the shop screens: their prefab types,
// and the card-pack system's way to the unpacking screen (the progression
// services' unpack handler), which opens CardUnpackUI on the pack. The other
// progression handlers stay as they were installed.
#pragma once

namespace quillfen {

class ShopScreens {
public:
    ShopScreens() = delete;
    static void Install();
    // Takes the unpack handler away again (the app's shut-down).
    static void Remove();
};

}  // namespace quillfen
