// RegisterBuffClasses: puts every buff class of the game into the buff
// factory, one registration per buff folder. Called once at start-up before
// any buff is made; a second call changes nothing. A row naming a class that
// is not registered gives no buff (the factory logs it).
#pragma once

namespace quillfen {

void RegisterBuffClasses();

}  // namespace quillfen
