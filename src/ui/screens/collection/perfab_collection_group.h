#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/template.h"

namespace myriad {

class PerfabCollectionCard;
class RoleCollectionGroup;
class Text;

/// A group's heading, and its cards, which fold away.
class PerfabCollectionGroup final : public Component {
public:
    /// Makes the cards; once, after `callback` is set.
    void Load(std::shared_ptr<RoleCollectionGroup> group);
    /// Also shows a hidden row whose group has gained its first card.
    void Reload();
    void OnClick();

    std::function<void(PerfabCollectionCard&)> callback;

    Template<PerfabCollectionCard> perfabCollectionCard;
    Ref<Text> textName, textNameStar;
    Ref<Object> contentScroll, gameObjectArrow;

private:
    void OnFrame() override;
    void SetUnfolded(bool unfolded);

    std::shared_ptr<RoleCollectionGroup> roleCollectionGroup;
    std::vector<Ref<PerfabCollectionCard>> listCollectionCards;
};

}  // namespace myriad
