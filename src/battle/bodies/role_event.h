#pragma once

#include <functional>
#include <string_view>

#include "engine/core/component.h"

namespace myriad {

/// Passes the events of a body's clips on to the fighter that wears the body.
class RoleEvent : public Component {
public:
    void OnEvent(int code) const {
        if (callback) callback(code);
    }
    void OnEventSoundEffect(std::string_view name) const;

    std::function<void(int)> callback;
};

}  // namespace myriad
