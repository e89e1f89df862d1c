// Where the game's bundles are: the folder "AssetBundles" that the build writes
// beside the game's binary, and only that one. A folder of the same name
// wherever the game happens to be started from is never taken in its place: it
// may be another build's, or anything at all. Whether the folder can be used
// (there, a folder, readable) the game's start tells, naming it and why.
#pragma once

#include <optional>
#include <string>

namespace quillfen {

// The bundle folder beside the running binary; empty, with the reason in `why`, when the system does not say
// where the binary is.
std::optional<std::string> BundleFolderOfThisGame(std::string& why);

}  // namespace quillfen
