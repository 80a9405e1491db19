#pragma once

#include "tables/game_words.h"

namespace myriad {

/// The words that texts use for the currencies and attributes, each with a short alias for formats.
struct TextWords {
    static constexpr std::string_view money_name = kMoneyWord;
    static constexpr std::string_view score_name = kEssenceWord;
    static constexpr std::string_view key_power = kPowerWord;
    static constexpr std::string_view key_energy = kStaminaWord;
    static constexpr std::string_view key_agile = "负重";
    static constexpr std::string_view key_power_name = "攻击";
    static constexpr std::string_view key_energy_name = kLifeWord;

    static constexpr std::string_view M = money_name;
    static constexpr std::string_view S = score_name;
    static constexpr std::string_view P = key_power;
    static constexpr std::string_view E = key_energy;
    static constexpr std::string_view A = key_agile;
    static constexpr std::string_view PN = key_power_name;
    static constexpr std::string_view EN = key_energy_name;
};

}  // namespace myriad
