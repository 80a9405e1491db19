#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Text;

/// The save's lifetime counters in three sections that fold, and the way to delete the save.
class LayerStatistics final : public Component {
public:
    static constexpr int kIncomeLines = 10;
    static constexpr int kTeamLines = 12;
    static constexpr int kJourneyLines = 9;

    /// Folds or unfolds a section.
    void ShowObject(std::size_t section);
    void OnEventDeleteSave();

    std::vector<Ref<Text>> textA, textB, textC;  ///< Income, team, journey.
    std::vector<Ref<Object>> gameObjectsData;

private:
    void OnEnable() override;
    void OnFrame() override;
    void ShowIncome() const;
    void ShowTeam() const;
    void ShowJourney() const;

    std::int64_t totalLevel = 0;
};

}  // namespace myriad
