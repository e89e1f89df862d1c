// SkillDataError: a skill row whose parameter list lacks an entry the class
// reads, or holds text where the class needs a number. Thrown by SkillParams;
// the attack kinds let it reach the boundary that raised the animation event or
// the projectile arrival (both log it), the passive skills stop the operation
// that met it and log it themselves.
#pragma once

#include <stdexcept>
#include <string>

namespace quillfen {

class SkillDataError : public std::runtime_error {
public:
    explicit SkillDataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quillfen
