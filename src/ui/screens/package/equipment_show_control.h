#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Button;
class PerfabPackageItem;
class RoleItem;
class Text;
class Toggle;

/// One card of the compare panel: an item's entries and set, and the buttons that act on it.
class EquipmentShowControl final : public Component {
public:
    enum Code { kUpgrade = 0, kTakeOff = 1, kEquip = 2, kReforge = 3, kMerge = 10 };

    /// Without an item the card is hidden.
    void LoadItem(std::shared_ptr<RoleItem> item);
    void Reload() { LoadItem(roleItem); }
    void OnClick(int code);
    void OnClickLock(bool isLock);
    bool IsFullUpgrade() const;

    bool isLeft = false;  ///< The card of the worn item, which marks no line as better or worse.
    std::shared_ptr<RoleItem> roleItem;
    std::function<void(EquipmentShowControl&, int code)> callback;

    Ref<PerfabPackageItem> packageItem;
    Ref<Text> textName, textPosition, textAttribute;
    std::vector<Ref<Text>> textNormal;  ///< By entry slot.

    Ref<Object> gameObjectSuit;
    Ref<Text> textrSuitKey;
    std::vector<Ref<Text>> textrSuitName;       ///< By item class.
    std::vector<Ref<Text>> textrSuitAttribute;  ///< For two pieces and for three.

    Ref<Button> buttonUpgrade, buttonClear;
    Ref<Text> textUpgrade, textClear;
    Ref<Object> upgradeWord;  ///< Stands before the price, unless `textUpgrade` has the word itself.
    Ref<Toggle> toggleFullUpgrade;
    std::vector<Ref<Button>> buttonLock;  ///< Lock, unlock.
    Ref<Object> gameObjectLevel;          ///< The merge offer; like its button, on the left card only.
    Ref<Button> btnLevel;

private:
    void OnFrame() override;

    void ShowEntries();
    void ShowSuit();
    void ShowButtons();
};

}  // namespace myriad
