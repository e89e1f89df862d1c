// The user's base folders as the XDG base-directory rules give them: the
// variable when it holds an absolute path (relative ones are ignored, as the
// rules ask), else the folder under the home directory. Used by the settings
// store and Device; read anew on every call.
#pragma once

#include <filesystem>

namespace quillfen::engine {

class UserDirs {
public:
    // $XDG_CONFIG_HOME, else ~/.config.
    static std::filesystem::path ConfigHome();
    // $XDG_DATA_HOME, else ~/.local/share.
    static std::filesystem::path DataHome();
    // $HOME, else the password database's entry; "." when neither gives an absolute path.
    static std::filesystem::path Home();
};

}  // namespace quillfen::engine
