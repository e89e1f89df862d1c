// Where the bundle folder of the running game lies. The build packs data/
// into "AssetBundles" beside the game executable, so that is where a player
// looks; the loader asks once, when it is made.
#pragma once

#include <string>

namespace quillfen {

class AssetBundlePaths {
public:
    // The folder that holds the bundle files, ending in "/": the executable's
    // folder + "/AssetBundles/", or the current directory's when the
    // executable's own path cannot be read.
    static std::string GetBundleRoot();
};

}  // namespace quillfen
