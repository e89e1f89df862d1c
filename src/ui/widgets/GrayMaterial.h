// GrayMaterial: greys an image out by giving it the "Gray" material of the
// material set "Prefab/System/Material", and back by clearing its material.
// The set is loaded on the first greying and kept for the rest of the run.
// Greying swaps only the material: sprite, colour and raycasts stay, so a
// greyed button still takes clicks. Static only; main thread.
#pragma once

#include <string_view>

namespace quillfen {

class Materials;
namespace engine {
class Image;
}

class GrayMaterial {
public:
    static constexpr std::string_view kMaterialSetPath = "Prefab/System/Material";
    static constexpr std::string_view kGrayName = "Gray";

    static void SetGray(engine::Image& image, bool gray);
    // The image draws with the set's grey material (the same object).
    static bool IsGray(const engine::Image& image);
    // Forgets the loaded set (tests that change the bundles).
    static void ResetCache();

private:
    // The loaded set, or null when its template is missing (logged once per try).
    static Materials* MaterialSet();
};

}  // namespace quillfen
