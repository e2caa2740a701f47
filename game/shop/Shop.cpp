#include "game/shop/Shop.h"

#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"

namespace game {

void Shop::OpenCashPanel() { Open(true); }

void Shop::OpenFreePanel() { Open(false); }

void Shop::Open(bool cash) {
    if (cashPanel) cashPanel->SetActive(cash);
    if (freePanel) freePanel->SetActive(!cash);
    // The open tab's button is the selected one: its tint marks it, and tapping it again does nothing.
    if (cashButton) cashButton->interactable = !cash;
    if (freeButton) freeButton->interactable = cash;
}

void Shop::Reflect() {
    engine::Reflect<Shop>("Shop")
        .Field("cashPanel", &Shop::cashPanel)
        .Field("freePanel", &Shop::freePanel)
        .Field("cashButton", &Shop::cashButton)
        .Field("freeButton", &Shop::freeButton)
        .Method("OpenCashPanel", &Shop::OpenCashPanel)
        .Method("OpenFreePanel", &Shop::OpenFreePanel);
}

}  // namespace game
