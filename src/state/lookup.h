#pragma once

#include <algorithm>
#include <iterator>

namespace myriad {

/// The map's value under `key`; null or 0 without one.
template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// The position of `value` in the list, or -1.
template <class List>
int IndexOf(const List& list, const typename List::value_type& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class List>
bool HasIndex(const List& list, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace myriad
