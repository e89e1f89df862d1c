// The fixture of the projectile skills: the skill fixture with the roles'
// bodies as real spheres of 0.4 units and the projectile sweep reading the
// stand-in world's two role lists, so shots meet the roles they fly at.
#pragma once

#include "support/SkillFixture.h"

namespace quillfen::test {

class ShotSkillFixture : public SkillFixture {
protected:
    ShotSkillFixture() {
        bodyRadius = 400;
        sweepWorldLists = true;
    }
};

}  // namespace quillfen::test
