// A rewarded ad's "+50" in the street lands beside the coin value in the HUD, never over it, on a
// phone held either way.
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/ads/RewardHandler.h"
#include "game/core/Game_Controller.h"
#include "tests/game/StreetFixture.h"

#include <algorithm>
#include <array>
#include <string>

namespace game {
namespace {

struct ScreenBox {
    float left, right, bottom, top;
};

ScreenBox BoxOf(engine::UIRect& rect) {
    const std::array<engine::Vector2, 4> corners = rect.GetScreenCorners();
    return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

class CoinPopupTest : public test::StreetFixture {};

TEST_F(CoinPopupTest, TheRewardLandsBesideTheCoinValue) {
    for (engine::Vector2 screen : {engine::Vector2{1920, 1080}, engine::Vector2{1080, 1920}}) {
        engine::InputFeed::SetScreenSize(screen);
        Play();
        Game_Controller& registry = Game_Controller::Instance();
        ASSERT_TRUE(registry.rewardHandler);
        registry.rewardedState = std::string(RewardHandler::kSecondsReward);
        registry.rewardHandler->GiveReward();
        Frames(42);  // the flight takes 0.6 s

        engine::SceneObject* number = nullptr;
        for (engine::TextLabel* text : Find("HUD")->GetComponentsInChildren<engine::TextLabel>())
            if (text->text == "+50") number = &text->object();
        ASSERT_NE(number, nullptr) << screen.x;
        const ScreenBox popup = BoxOf(*number->GetComponent<engine::UIRect>());
        const ScreenBox value = BoxOf(*Find("HUD/CoinPanel/CoinText")->GetComponent<engine::UIRect>());
        EXPECT_GE(popup.left, value.right) << screen.x;  // to its right, clear of it
        EXPECT_NEAR((popup.bottom + popup.top) / 2, (value.bottom + value.top) / 2, 1) << screen.x;
        EXPECT_LE(popup.right, screen.x) << screen.x;
    }
}

}  // namespace
}  // namespace game
