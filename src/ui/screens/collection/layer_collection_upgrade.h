#pragma once

#include <functional>

#include "engine/core/template.h"
#include "state/progress/role_collection.h"

namespace myriad {

class Button;
class Image;
class PerfabCollectionCard;
class PerfabCollectionChange;
class PerfabStarLevel;
class Text;
class Toggle;

/// One owned card up close: it is raised here, and at its top level its spare chips are traded.
class LayerCollectionUpgrade final : public Component {
public:
    enum Code { kUpgrade = 0, kOpenConversion = 1, kToChests = 2 };
    enum Report { kChanged = 0, kConverted = 1 };
    using Callback = std::function<void(LayerCollectionUpgrade& panel, int report)>;

    void Open(PerfabCollectionCard& card, Callback onReport);
    void OnClick(int code);
    void OnEventToggle(bool);

    Ref<PerfabCollectionCard> perfabCollectionCard;  ///< The widget that opened the panel.

    Ref<Image> icon;
    Ref<Text> textName, textChips, textInfo, textStars, textChange, textConversion;
    Ref<Button> button, buttonChange, buttonToBox;
    std::vector<Ref<PerfabStarLevel>> aryfabStarLevels;
    Ref<Object> gameObjectRedStar;

    Ref<Object> gameObjectChange, contentChange;  ///< The conversion window, and the parent of its targets.
    Template<PerfabCollectionChange> perfabCollectionChange;
    std::vector<Ref<Toggle>> toggles;  ///< x1, x10, x100.
    std::vector<Ref<Text>> textRechargeDesc;

private:
    void OnFrame() override;

    void Reload();
    void Upgrade();
    void OpenConversion();
    void Convert(const std::string& targetName);
    void ReportChange(Report report);

    RoleCollectionPtr roleCollection;
    Callback callback;
    std::int64_t valueDouble = 1;  ///< The most chips that one conversion buys.
    std::vector<Ref<PerfabCollectionChange>> ListCollectionChange;
};

}  // namespace myriad
