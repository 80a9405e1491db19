#pragma once

#include <functional>

#include "engine/core/component.h"

namespace myriad {

class Text;

/// A modal question with up to three buttons. It lives until one of them is accepted.
class PerfabMessageBox final : public Component {
public:
    enum Answer { kOk = 0, kCancel = 1, kVideo = 2 };

    static constexpr int ID_MB_OK = 1;
    static constexpr int ID_MB_CANCEL = 16;
    static constexpr int ID_MB_AD = 256;
    static constexpr int ID_MB_ID_MB_OKCACNEL = ID_MB_OK | ID_MB_CANCEL;
    static constexpr int ID_MB_ID_MB_ADCACNEL = ID_MB_AD | ID_MB_CANCEL;

    void OnClick(int code);

    int idCode = ID_MB_ID_MB_OKCACNEL;
    std::function<void(int code)> callback;

    Ref<Text> textTitle, textInfo, textButtonOK, textButtonCancel, textButtonAD;
    Ref<Object> buttonOK, buttonCancel, buttonAD;

private:
    void OnStart() override;
};

}  // namespace myriad
