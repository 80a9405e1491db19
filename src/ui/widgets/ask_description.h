#pragma once

#include <string>

#include "engine/core/component.h"

namespace myriad {

/// Makes the button of its object open a help page.
class AskDescription final : public Component {
public:
    explicit AskDescription(std::string key) : key(std::move(key)) {}

    const std::string key;

private:
    void OnStart() override;
};

}  // namespace myriad
