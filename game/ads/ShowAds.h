#pragma once
// Ad buttons for a screen that wants one without code of its own: each asks the ad policy for
// one ad, and does nothing while the ad layer is missing.
#include "engine/core/Component.h"

namespace game {

class ShowAds final : public engine::Component {
public:
    void ShowBanner();
    void ShowIntertital();  // the Play placement
    void ShowSquare();
    void HideSquare();
    void ShowRewarded();
};

}  // namespace game
