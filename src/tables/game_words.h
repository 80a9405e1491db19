#pragma once

#include <string_view>

namespace myriad {

// What the player's attributes and currencies are called in every text.
inline constexpr std::string_view kPowerWord = "力量";
inline constexpr std::string_view kStaminaWord = "体质";
inline constexpr std::string_view kLifeWord = "生命";
inline constexpr std::string_view kMoneyWord = "金币";
inline constexpr std::string_view kEssenceWord = "精华";

}  // namespace myriad
