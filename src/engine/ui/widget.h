#pragma once

#include "engine/core/object.h"
#include "engine/ui/box.h"

namespace myriad {

/// A component that occupies its object's box.
class Widget : public Component {
public:
    Box& GetBox() const { return *Owner().GetBox(); }
    /// Shows or hides the widget's object.
    void SetShown(bool shown) { Owner().SetShown(shown); }
    bool IsShown() const { return Owner().IsShown(); }

protected:
    void OnAttach() override { Box::Of(Owner()); }
};

}  // namespace myriad
