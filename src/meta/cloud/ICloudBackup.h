// What the player data system needs of the cloud save service: whether the
// player has automatic cloud backup on, and a request to store a save text as
// a cloud saved game (dropped by the service when the player is not signed in
// or another cloud request runs). The cloud save service implements it; tests
// give a fake. The player data system holds it by pointer and does not own it.
#pragma once

#include <string>
#include <string_view>

namespace quillfen {

class ICloudBackup {
public:
    virtual ~ICloudBackup() = default;
    virtual bool IsAutoBackupOn() const = 0;
    virtual void Save(std::string_view savedGameName, const std::string& saveText) = 0;
};

}  // namespace quillfen
