// The keys of the events the run controller dispatches when a run resource
// changes; the HUD, the shops, the explore map screen and the audio manager
// listen to them.
#pragma once
#include <string_view>

namespace quillfen::RunEventKeys {

inline constexpr std::string_view CoinChanged = "80e438c3d779d02c70e8e8853f5f923e";
inline constexpr std::string_view CoinSpent = "083999982c89a7a3af4dc01e7b322012";
inline constexpr std::string_view CoinGained = "cf8dce47430cc9e3f2a4945f23ece3af";
inline constexpr std::string_view HpChanged = "c8b5ecd329bd294da8a254d2cd7e6524";
inline constexpr std::string_view ExpGained = "b0714db413f6f1f2765ac9746accf6e1";
inline constexpr std::string_view ExpChanged = "2dfe51df48d2f77a600c35f8e7e347b1";
inline constexpr std::string_view PopulationChanged = "92db10a1bb2dd2b13eb4e9eb4ac28a3d";
inline constexpr std::string_view Refused = "4d0fd8719166e98aaa3328c8b72786cd";
inline constexpr std::string_view ModeStarted = "699981b0a662cfa565375f3c573e7280";
inline constexpr std::string_view IncomeChanged = "56c2784f22e83b113966b53ca6d4b414";

}  // namespace quillfen::RunEventKeys
