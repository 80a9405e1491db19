#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace myriad {

/// How a game went. Times are seconds at the screen, whatever the game speed; a milestone that was never
/// reached is empty.
struct Pacing {
    std::optional<int> first_purchase_s;
    std::optional<int> first_win_s;
    std::optional<int> first_equipment_s;
    std::optional<int> second_role_s;
    std::optional<int> first_evolution_s;
    /// The time from the first evolution back to its best level, over the time that level first took.
    std::optional<double> regain_ratio;
    /// The longest stretch of the first sitting without a new best level or a purchase.
    int longest_wait_s = 0;
    /// Levels won, at the end of each day.
    std::vector<std::int64_t> best_level_by_day;
    /// The day, from 1, on which each thing was first had: "quality_9", "merge", "boss_火焰巨人"...
    std::map<std::string, int> first_day;
    /// Lost levels by map kind: fire, forest, desert, ice.
    std::array<int, 4> defeats{};

    /// One line.
    std::string ToJson() const;
};

/// Takes the pacing down while the game is played.
class PacingLog {
public:
    const Pacing& Result() const { return pacing; }

    /// Counts time played, and looks at what the running game has reached in it.
    void Observe(double seconds);
    void NoteLevelPurchase();
    /// Of anything.
    void NotePurchase();
    /// Call it before evolving.
    void NoteEvolution();
    void NoteHad(const std::string& thing);
    void EndDay();

private:
    int Now() const { return static_cast<int>(played); }
    void Stamp(std::optional<int>& milestone, bool isReached) const;
    void ObserveLevels();
    void ObserveMap();
    void ObserveBelongings();

    Pacing pacing;
    double played = 0;
    int waitingSince = 0;
    std::int64_t bestLevel = 0;
    int bestLevelAt = 0;
    int defeatsInARow = 0;
    /// The first run's best level, and when it was reached.
    std::int64_t levelToRegain = 0;
    int levelToRegainAt = 0;
};

}  // namespace myriad
