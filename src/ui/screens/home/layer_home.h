#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/template.h"

namespace myriad {

class Button;
class Image;
class PerfabRoleSkillButton;
class RoleData;
class Text;
class UpdateControl;

/// The home tab: the team's cards, and the panel on which a role's levels are bought.
class LayerHome final : public Component {
public:
    enum Code {
        kSwitchStep = 1,
        kDismiss = 11,
        kCloseInfo = 12,
        kBuyPower = 50,
        kBuyEnergy = 51,
        kHelp = 100
    };

    /// Deals the roles to the cards, in team order.
    void ReloadPlayer();
    void ReloadHome() { SwitchUpgrade(); }
    void OnClick(int code);
    void CloseLook();
    void OnEventTriggerRoleInfo() { CloseLook(); }

    std::shared_ptr<RoleData> roleDataSelect;  ///< The role on the info panel.

    std::vector<Ref<UpdateControl>> updateControls;
    Ref<UpdateControl> updateControlsHire;
    Ref<Object> gameObjectInfo;
    Ref<Image> head;
    Ref<Text> textName, textSwitch;
    std::vector<Ref<Text>> textInfoData;
    Ref<Button> buttonRemoveRole;
    /// Power, then stamina.
    std::vector<Ref<Text>> textRoleInfo, textRoleInfoAdd, textRoleInfoPrice;
    std::vector<Ref<Button>> textRoleInfoUpgrade;
    Ref<Object> contentRoleSkills;
    Template<PerfabRoleSkillButton> perfabRoleSkillButton;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { CloseLook(); }

    void SwitchUpgrade();
    void OnEventRoleUpgrade(UpdateControl& card, int code);
    void OpenRoleInfoPanle(std::shared_ptr<RoleData> role);
    PerfabRoleSkillButton* FindRoleSkill(const std::string& name);
    static void OnClickShowRoleSkill(PerfabRoleSkillButton& button);
    void ShowAttributes(const RoleData& role) const;
    void ShowPrices(const RoleData& role) const;
    void AskToDismiss();
    void Dismiss(const std::shared_ptr<RoleData>& role);

    std::map<std::string, Ref<PerfabRoleSkillButton>> mapRoleSkills;
};

}  // namespace myriad
