#pragma once
// A scene-wide event as a data asset (the observer pattern): listeners register while enabled
// and each Raise tells all of them.
#include "engine/data/DataAsset.h"

#include <vector>

namespace game {

class GameEventListener;

class GameEvent final : public engine::DataAsset {
public:
    void Raise();
    // A listener is held once; unregistering one that is not there does nothing.
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);
    int ListenerCount() const { return static_cast<int>(eventListeners.size()); }

    static void Reflect();

private:
    std::vector<GameEventListener*> eventListeners;  // listeners unregister before they die
};

}  // namespace game
