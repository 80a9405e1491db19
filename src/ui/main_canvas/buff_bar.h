#pragma once

#include <vector>

#include "engine/core/template.h"

namespace myriad {

class PerfabBuffDescription;
class PerfabBuffShow;

/// The home screen's icons of running buffs and of the pets in battle, and what a tap on them tells.
class BuffBar final : public Component {
public:
    /// An icon removes itself when its buff ends.
    void AddMissingIcons();
    void ShowPets();

    Ref<Object> contentBuffs;
    Template<PerfabBuffShow> perfabBuffShow;
    std::vector<Ref<PerfabBuffShow>> perfabBuffShowPet;
    Template<PerfabBuffDescription> perfabBuffDescription;

private:
    void OnStart() override;
    void OnEventBufferShow(PerfabBuffShow& sender, int code);
    void DescribePet(const PerfabBuffShow& sender) const;

    std::vector<Ref<PerfabBuffShow>> listBuffShow;
};

}  // namespace myriad
