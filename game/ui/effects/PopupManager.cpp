/*
 * Shows and hides one message panel. The manager puts itself in Game_Controller on creation, and
 * Start hides the panel through HidePopup. Reflect registers the two references and both calls
 * under their names.
 */
#include "game/ui/effects/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"

namespace game {

void PopupManager::OnCreate() { Game_Controller::Instance().popupManager = this; }

void PopupManager::ShowPopup(std::string message) {
    if (!popupPanel || !popupText) {
        engine::Log::Warning("PopupManager needs popupPanel and popupText to show \"{}\"", message);
        return;
    }
    // The text goes in before the panel is switched on, so the previous message is not seen.
    popupText->text = std::move(message);
    popupPanel->SetActive(true);
}

void PopupManager::HidePopup() {
    if (popupPanel) popupPanel->SetActive(false);
}

void PopupManager::Reflect() {
    engine::Reflect<PopupManager>("PopupManager")
        .Field("popupPanel", &PopupManager::popupPanel)
        .Field("popupText", &PopupManager::popupText)
        .Method("ShowPopup", &PopupManager::ShowPopup)
        .Method("HidePopup", &PopupManager::HidePopup);
}

}  // namespace game
