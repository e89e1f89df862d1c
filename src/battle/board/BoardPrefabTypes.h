// Adds the board's scene components (the four cell and role handlers) to the
// prefab registry, so that scene data and prefabs can carry them. Called once
// at start-up; registering again changes nothing.
#pragma once

#include <string>
#include <vector>

namespace quillfen {

class BoardPrefabTypes {
public:
    static void Register();
    static std::vector<std::string> Names();
};

}  // namespace quillfen
