#pragma once

#include "state/state_host.h"

namespace myriad {

/// Takes the state's requests to the main canvas and the battle, for as long as those exist.
class GameSceneHost final : public StateHost {
public:
    void PopText(const std::string& text) override;
    std::optional<DateTime> NetworkNow() const override;
    void WantReloadBuff() override;
    void PostRoleAttribute() override;
    void OnDataReset() override;
    void BeforeNewRun() override;
    void AfterNewRun() override;
};

}  // namespace myriad
