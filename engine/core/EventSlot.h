#pragma once
// A slot other code listens on. Runtime listeners come and go (RemoveAllListeners clears only
// them); designer-bound calls come from scene data and stay.
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <typename... Args>
class EventSlot {
public:
    using Listener = std::function<void(Args...)>;

    // A call bound in scene data: "target -> Component.Method(argument)". It holds its target
    // as a Ref (so a destroyed target is skipped and a copied template can point it at the copy).
    struct BoundCall {
        std::string description;
        Ref<Object> target;
        std::function<void(Object& target, Args...)> call;
    };

    ListenerId AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void AddBoundCall(BoundCall call) { boundCalls.push_back(std::move(call)); }
    std::vector<BoundCall>& BoundCalls() { return boundCalls; }
    const std::vector<BoundCall>& BoundCalls() const { return boundCalls; }

    // Bound calls first, then runtime listeners. Works on copies, so a listener may change the slot.
    void Invoke(Args... args) const {
        if (boundCalls.empty() && listeners.empty()) return;
        const std::vector<BoundCall> bound = boundCalls;
        for (const BoundCall& entry : bound)
            if (Object* target = entry.target.get()) entry.call(*target, args...);
        const std::vector<Entry> runtime = listeners;
        for (const Entry& entry : runtime) entry.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    std::vector<BoundCall> boundCalls;
    ListenerId lastId = 0;
};

}  // namespace engine
