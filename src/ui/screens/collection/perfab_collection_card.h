#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "state/progress/role_collection.h"

namespace myriad {

class Bar;
class Image;
class PerfabCollectionGroup;
class PerfabStarLevel;
class Text;

/// One card in its group's grid. The group reloads it every frame, so a card that has hidden itself can
/// come back.
class PerfabCollectionCard final : public Component {
public:
    /// Costs a comparison while the card is unchanged.
    void Reload();
    void OnClick() { callback(*this); }

    RoleCollectionPtr roleCollection;
    Ref<PerfabCollectionGroup> perfabCollectionGroup;
    std::function<void(PerfabCollectionCard&)> callback;

    Ref<Image> icon;  ///< Grey until the card is owned.
    Ref<Text> textName, textCount, textStars;
    Ref<Bar> barChips;
    Ref<Object> buttonLook, gameObjectUnlock, gameObjectRed, gameObjectStar, gameObjectStartRed;
    std::vector<Ref<PerfabStarLevel>> perfabStarLevel;

private:
    struct Holding {
        bool isOwned;
        std::int64_t level;
        std::int64_t chips;

        bool operator==(const Holding&) const = default;
    };

    std::optional<Holding> shown;
};

}  // namespace myriad
