#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace myriad {

class Image;
class Text;
struct RoleBuffer;

/// A home icon: a running buff with its countdown, or a pet in battle.
class PerfabBuffShow final : public Component {
public:
    enum Code { kClosed = 0, kTouched = 1 };

    void OnClick();

    int idxPetBuffs = 0;      ///< 0 for a buff; else the pet's place in battle, from 1.
    bool isShowText = false;  ///< Set, there is no countdown.
    std::shared_ptr<RoleBuffer> roleBuffer;
    std::function<void(PerfabBuffShow&, int code)> callback;

    Ref<Image> imageIcon;
    Ref<Text> text;

private:
    void OnStart() override;
    void OnFrame() override;
    void Close();
};

}  // namespace myriad
