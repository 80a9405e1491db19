#pragma once

#include "battle/drops/award_slot.h"

namespace myriad {

class Image;
class PerfabPackageItem;
class RoleData;
class Text;

/// One reward, as the gift popup, the end-of-level awards and the treasure chests show it. Each call
/// replaces what it showed before.
class PerfabGiftShow final : public AwardSlot {
public:
    Ref<Object> gameObjectMoney;               ///< The picture and text of every reward that was delivered.
    Ref<PerfabPackageItem> perfabPackageItem;  ///< Empty, it frames the other pictures.
    Ref<Image> imageObject;
    Ref<Object> imageMoney;
    Ref<Object> imageScore;
    Ref<Text> text;
    Ref<Object> gameObjectFail;
    Ref<Text> textFail;
    Ref<Object> gameObjectADFree;

    void ShowMoney(const BigInteger& money) override;
    /// As a plain number.
    void ShowScore(const BigInteger& essence) override { ShowScoreText(essence.ToString()); }
    void ShowScoreText(std::string_view amount);
    void ShowRoleItem(const std::shared_ptr<RoleItem>& item) override;
    void ShowImageText(std::string_view png, std::string_view caption) override;
    void ShowRoleData(const RoleData& role);
    void ShowFail(std::string_view caption);
    void ShowADFree() { ShowOnly(*gameObjectADFree); }

private:
    void ShowOnly(const Object& group);
    /// Without a picture the cell shows through.
    void ShowReward(const Object* picture, std::string_view caption);
};

}  // namespace myriad
