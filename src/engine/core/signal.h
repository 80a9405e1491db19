#pragma once

#include <functional>
#include <vector>

namespace myriad {

/// Listeners called in the order they were added. One added during a call waits for the next.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(Arguments...)>;

    void Add(Listener listener) { listeners.push_back(std::move(listener)); }
    void Clear() { listeners.clear(); }

    void operator()(Arguments... arguments) const {
        for (const Listener& listener : std::vector(listeners)) listener(arguments...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace myriad
