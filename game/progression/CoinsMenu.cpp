#include "game/progression/CoinsMenu.h"

#include "engine/core/SceneObject.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

namespace game {

void CoinsMenu::Show(int missing, std::function<void()> watchAd) {
    if (missingText) missingText->text = engine::FormatText(kMissingFormat, missing);
    if (watchAdButton) {
        // Rebound on every opening: the ad unlocks whichever item the player was short for.
        watchAdButton->object().SetActive(bool(watchAd));
        watchAdButton->onClick.RemoveAllListeners();
        watchAdButton->onClick.AddListener([self = engine::Ref<CoinsMenu>(this), watchAd = std::move(watchAd)] {
            if (watchAd) watchAd();
            if (self) self->Close();
        });
    }
    object().SetActive(true);
}

void CoinsMenu::Close() { object().SetActive(false); }

}  // namespace game
