// What the build itself decides, never a setting: a development build (no
// NDEBUG) keeps the developers' shortcuts, such as replaying a result screen's
// entrance while a key is held or starting a locked chapter.
#pragma once

namespace quillfen {

#ifdef NDEBUG
inline constexpr bool kDevelopmentBuild = false;
#else
inline constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace quillfen
