#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/template.h"

namespace myriad {

class Button;
class LayerMissionAwardOpen;
class PerfabMissionItem;
class Text;

/// The daily missions, their refreshes and the day's award.
class LayerMissionControl final : public Component {
public:
    enum Code { kRefresh = 0, kClaimDay = 1, kVideo = 2 };

    void OnClick(int code);
    void OnEventMissionItem(PerfabMissionItem& row, int code);

    Ref<Object> contentScrollView, emptyNote;
    Template<PerfabMissionItem> perfabMissionItem;
    Ref<Button> buttonAward, buttonAD, button;
    Ref<Text> textAward, txtButtonAward, txtMissionDay, textButton, textCircleMission;
    Ref<LayerMissionAwardOpen> layerMissionAwardOpen;

private:
    void OnEnable() override;
    void OnFrame() override;

    void Reload();
    void ShowDayAward();
    void ShowRefreshState();
    void Refresh();
    std::optional<std::size_t> LockedPlace() const;
    /// Lets the player choose how often `claim` pays.
    void Offer(std::string_view award, std::function<bool(int times)> claim);

    std::vector<Ref<PerfabMissionItem>> listMissionItem;  ///< Rows past the end of the list are hidden.
};

}  // namespace myriad
