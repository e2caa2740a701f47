#pragma once
// The renderer's view of a scene: the active and enabled components of one type, kept by the
// components themselves as they are enabled and disabled, so a frame never searches the scenes.
#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class EnabledSet {
public:
    // In the order they were enabled, which is the order they are drawn.
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T& item) {
        auto& items = Items();
        if (std::find(items.begin(), items.end(), &item) == items.end()) items.push_back(&item);
    }
    static void Remove(T& item) { std::erase(Items(), &item); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
