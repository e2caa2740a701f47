#pragma once
// The in-play reward offer: every "RewardAdAfterSeconds" it asks the policy whether a rewarded
// ad may be offered and shows or hides its panel; watching pays through RewardHandler. It never
// stands over another screen (pause, trunk, conversation): while one is up it stays away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

class RewardAdPanel final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> rewardAdPanel;
    engine::Ref<engine::Button> noThanksButton;
    engine::Ref<engine::Button> rewardButton;
    std::vector<engine::Ref<engine::SceneObject>> blockingScreens;

    // Bound to the no-thanks button.
    void NoThanksButton();
    void ShowRewardedAd();

    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine CheckEvery();
    void AdAvailableCheck();
    void SetPanelShown(bool shown);
    bool AnotherScreenIsUp() const;

    engine::RoutineId checkRoutine = 0;
    bool started = false;
};

}  // namespace game
