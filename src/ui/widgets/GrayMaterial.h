// GrayMaterial: greys an image out by giving it the "Gray" material of the
// material set "Prefab/System/Material", and back by clearing its material.
// The set is loaded on the first greying and kept for the rest of the run.
// Greying swaps only the material: sprite, colour and raycasts stay, so a
// greyed button still takes clicks. Free functions; main thread.
#pragma once

#include <string_view>

namespace quillfen {

namespace engine {
class Image;
}

namespace GrayMaterial {

inline constexpr std::string_view kMaterialSetPath = "Prefab/System/Material";
inline constexpr std::string_view kGrayName = "Gray";

void SetGray(engine::Image& image, bool gray);
// The image draws with the set's grey material (the same object).
bool IsGray(const engine::Image& image);
// Forgets the loaded set (tests that change the bundles).
void ResetCache();

}  // namespace GrayMaterial

}  // namespace quillfen
