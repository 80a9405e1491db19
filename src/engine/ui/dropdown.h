#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/template.h"
#include "engine/ui/control.h"

namespace myriad {

class ScrollView;
class Text;
class Toggle;

/// Shows one of several options, and opens the list of them over the whole canvas when tapped.
class Dropdown final : public Control {
public:
    /// Keeps the chosen index within the new list, silently.
    void SetOptions(std::vector<std::string> texts);
    const std::vector<std::string>& Options() const { return options; }
    int Value() const { return value; }
    /// Tells `onChange` when the choice changes.
    void SetValue(int index);
    void SetValueSilently(int index);

    Ref<Text> caption;
    Template<ScrollView> listTemplate;
    Template<Toggle> optionTemplate;  ///< Every text in it is set to the option.
    Signal<int> onChange;

private:
    void OnTapped() override;
    void OnDisable() override;
    void PlaceList(Box& list) const;
    void Choose(int index, bool);
    void Close();

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> popup;
};

}  // namespace myriad
