#pragma once

#include <vector>

#include "engine/core/template.h"

namespace myriad {

class Button;
class LayerCollectionUpgrade;
class PerfabAchievement;
class PerfabCollectionCard;
class PerfabCollectionGroup;
class Toggle;

/// The screen with the achievements, the cards and the handbook. Rows are made when their page first opens.
class LayerCollectionTop final : public Component {
public:
    enum Code { kClose = -1, kAchievements = 0, kCards = 1, kHandbook = 2, kClaimAll = 3 };

    void Open(int code);
    void OnClick(int code);
    void OnEventToggle(bool isOn);

    std::vector<Ref<Object>> pages;  ///< By code, as are their tabs.
    std::vector<Ref<Toggle>> pageTabs;
    Ref<Object> redPointAchievement, redPointCollection;

    Ref<Object> contentAchievement;
    Template<PerfabAchievement> perfabAchievement;
    Ref<Button> buttonGetAll;

    Ref<Object> contentCollection;
    Template<PerfabCollectionGroup> perfabCollectionGroup;
    Ref<Toggle> toggleJump;
    Ref<LayerCollectionUpgrade> layerCollectionUpgrade;

private:
    void OnEnable() override { isAutoGetReward = false; }
    void OnFrame() override;

    void OpenAchievements();
    void OpenCards();
    /// Claims one step of every chain that has one ready; false when none has.
    bool ClaimRound();
    void OnEventCollectionCard(PerfabCollectionCard& card);

    std::vector<Ref<PerfabAchievement>> listAchievement;  ///< In table order.
    std::vector<Ref<PerfabCollectionGroup>> listCollectionGroups;
    bool isAutoGetReward = false;  ///< Claim-all is running.
};

}  // namespace myriad
