/*
 * Switches one reward cell between three groups, of which ShowOnly leaves one visible. Delivered
 * rewards pass through ShowReward, which picks at most one picture, empties the item cell and sets
 * the caption. A failure has its own group and text.
 */
#include "ui/gifts/perfab_gift_show.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/vt_utils.h"
#include "state/roles/role_data.h"
#include "tables/home_config.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {

void PerfabGiftShow::ShowMoney(const BigInteger& money) {
    ShowReward(imageMoney.Get(), BigIntegerExtends::BToS(money));
}

void PerfabGiftShow::ShowScoreText(std::string_view amount) { ShowReward(imageScore.Get(), amount); }

void PerfabGiftShow::ShowRoleItem(const std::shared_ptr<RoleItem>& item) {
    // ShowReward clears the item cell, so the item must be set after it. The item must not be
    // null, since its name is read here.
    ShowReward(nullptr, item->BaseName());
    perfabPackageItem->SetRoleItem(item);
}

void PerfabGiftShow::ShowImageText(std::string_view png, std::string_view caption) {
    VTUtils::LoadImage(imageObject.Get(), png);
    // ShowReward compares objects by address, so it is given the object that owns the image
    // component.
    ShowReward(&imageObject->Owner(), caption);
}

void PerfabGiftShow::ShowRoleData(const RoleData& role) {
    ShowImageText(role.configRoleBase->head, role.FormatStarNameQuality());
}

void PerfabGiftShow::ShowFail(std::string_view caption) {
    ShowOnly(*gameObjectFail);
    textFail->SetText(caption);
}

void PerfabGiftShow::ShowOnly(const Object& group) {
    for (Object* each : {gameObjectMoney.Get(), gameObjectFail.Get(), gameObjectADFree.Get()}) {
        each->SetShown(each == &group);
    }
}

void PerfabGiftShow::ShowReward(const Object* picture, std::string_view caption) {
    ShowOnly(*gameObjectMoney);
    // A null picture matches none of the three, so all of them are hidden.
    for (Object* each : {&imageObject->Owner(), imageMoney.Get(), imageScore.Get()})
        each->SetShown(each == picture);
    perfabPackageItem->SetRoleItem(nullptr);
    text->SetText(caption);
}

}  // namespace myriad
