#pragma once

#include "engine/core/component.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class Button;
class Image;
class Text;
class Toggle;
struct ConfigEvolutionHome;
struct ConfigEvolutionRole;

/// One node of either evolution tree, as a row of its list.
class PerfabEvolutionHomeItem final : public Component {
public:
    /// Buys the next level.
    void OnClick();
    void OnToggleDisable(bool isDisabled);
    void OnClickMaoPoint();

    /// The creator sets exactly one of the two.
    const ConfigEvolutionHome* configEvolutionHome = nullptr;
    const ConfigEvolutionRole* configEvolutionRole = nullptr;

    Ref<Image> icon;
    Ref<Text> textName, textData, textDataUprade, textUpgradeScore;
    Ref<Button> btnUpgrade, btnMapPoint;
    Ref<Toggle> toggleDisable;

private:
    void OnEnable() override { isLoad = true; }
    void OnFrame() override;

    /// Calls `use` with the row, of whichever tree.
    void WithRow(auto use) const;
    void Load();

    bool isLoad = true;  ///< The next frame fills the widgets again.
    BigInteger price;    ///< As shown; 0 at the top level.
};

}  // namespace myriad
