#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/ref.h"

namespace myriad {

class Bar;
class Object;
class Text;

/// The texts and the boss bar over the map. They are set every frame and formatted only when they change.
class MapHud {
public:
    Ref<Text> textMapDescribe;
    Ref<Text> textMapWave;
    Ref<Text> textMonsterSlider;
    Ref<Object> gameObjectRelife;  ///< Optional.
    Ref<Text> textRelife;
    Ref<Object> gameObjectHPBoss;  ///< Hidden until a boss comes.
    Ref<Bar> sliderHPBoss;

    void ShowTitle(std::string_view title);
    /// `wave` is none on the last one.
    void ShowWave(std::int64_t level, std::optional<int> wave);
    /// `secondsLeft` is none on a level without a time limit.
    void ShowTargets(std::size_t count, std::optional<float> secondsLeft);
    void ShowHearts(int count);
    void SetBossHP(float fraction);

private:
    static constexpr int kNothingShown = -1;

    int shownWave = kNothingShown;
    std::size_t shownTargets = kNothingShown;
    int shownHearts = kNothingShown;
};

}  // namespace myriad
