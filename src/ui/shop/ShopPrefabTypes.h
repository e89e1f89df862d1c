// Registers the shop screens and their items with the prefab registry: the
// battle shop offer slot and its fate item, the trader's good, the home shop
// with its item and purchase confirmation, and the card-pack unpacking screen
// with its card row and card. Also the toolkit parts the home shop's template
// and the battle shop slot place (toggles, their group, a grid and a vertical
// list), when nothing registered them before. Safe to call more than once.
//
// Properties: ShopItem "nameColors" ([[r, g, b, a], ...]); ShopCardGroup "cardSapce";
// Toggle "isOn", "interactable"; ToggleGroup "allowSwitchOff"; GridLayoutGroup "cellSize",
// "spacing" (centred); VerticalLayoutGroup "spacing" (from the top, children keep their size).
#pragma once

#include <string>
#include <vector>

namespace quillfen {

class ShopPrefabTypes {
public:
    static void Register();
    // The item names Register adds (the screens go through the screen registry).
    static std::vector<std::string> Names();
};

}  // namespace quillfen
