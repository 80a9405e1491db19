#pragma once

#include <string>

#include "engine/core/template.h"

namespace myriad {

class Button;
class PerfabEvolutionHomeItem;
class Text;

/// The evolution tab: the two trees on which points are spent, and the evolution that earns them.
class EvolutionControl final : public Component {
public:
    enum Code { kClose = -1, kAsk = 2, kEvolve = 3, kCancel = 4, kRoleTree = 10, kHomeTree = 11 };

    /// One tree's list and the button that leads to it.
    struct TreePage {
        void SetShown(bool isShown) const;

        Ref<Button> button;
        Ref<Text> text;
        Ref<Object> highlight;
        Ref<Object> page;
        Ref<Object> content;
    };

    void OnClick(int code);

    Ref<Text> textGamePoint, textGamePointNow;
    Ref<Button> buttonOK;
    TreePage homeTree, roleTree;
    Template<PerfabEvolutionHomeItem> perfabEvolutionHomeItem;

    Ref<Object> contentEvolutionConfirm;
    Ref<Text> textGain, textLostItems;

private:
    void OnStart() override;
    void OnDisable() override { contentEvolutionConfirm->Hide(); }
    void OnFrame() override;

    PerfabEvolutionHomeItem& AddNode(const TreePage& tree, const std::string& key) const;
    void switchPanel(const TreePage& shown) const;
    void ShowStakes() const;
};

}  // namespace myriad
