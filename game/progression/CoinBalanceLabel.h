#pragma once
// A second place that shows the wallet's balance (the wallet animates only its own label): the
// main menu's coin count. It follows every change while its object is active.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

namespace game {

class CoinHandler;

class CoinBalanceLabel final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::TextLabel> balanceText;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect();

private:
    void Show(int coins);

    engine::Ref<CoinHandler> wallet;
    engine::ListenerId listening = 0;
};

}  // namespace game
