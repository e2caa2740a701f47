/*
 * Runs the hand panel around handIndex, the hand on show. Selecting, buying and the ad reward each
 * redraw through CreateAndActivateHand and then call ChooseIfOwned, so the stored choice moves
 * only to an owned hand. The ad path has two halves: WatchAdToUnlock names the reward and requests
 * the ad, and BuyHandThroughAd later marks the hand at handIndex as owned.
 */
#include "game/progression/HandSelectionDiffPos.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/RewardHandler.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/HandSelection.h"
#include "game/progression/SelectionShop.h"

namespace game {
namespace {

// Gives null when the list failed to load or the index is outside it, so callers test the result
// before use. The pointer refers into the shared list and is not owned by the caller.
const HandSelection::Hands* HandAt(int index) {
    HandSelection* data = HandSelection::instance();
    if (!data || index < 0 || index >= int(data->hands.size())) return nullptr;
    return &data->hands[size_t(index)];
}

}  // namespace

void HandSelectionDiffPos::OnCreate() {
    Game_Controller::Instance().handSelectionDiffPos = this;
    const HandSelection* data = HandSelection::instance();
    handIndex = data ? data->InUse() : 0;
}

// Each opening shows the hand in use (not the first one: that would forget the choice).
void HandSelectionDiffPos::OnEnable() {
    Game_Controller::Instance().ref_PanelName = "HandSelection";
    carIndex = engine::PrefStore::Current().GetInt(keys::SelectedPlayerCarIndex, 0);
    const HandSelection* data = HandSelection::instance();
    SelectHand(data ? data->InUse() : 0);
}

void HandSelectionDiffPos::SelectHand(int index) {
    handIndex = index;
    CreateAndActivateHand();
    ChooseIfOwned();
    // Redrawing the whole row also clears the previous highlight; rows without a highlight image
    // are passed over.
    for (size_t i = 0; i < hands_Buttons.size(); ++i)
        if (auto& highlight = hands_Buttons[i].click_Image) highlight->object().SetActive(int(i) == index);
}

engine::SceneObject* HandSelectionDiffPos::HandModel() const {
    engine::SceneObject* player = engine::Engine::Current().scenes().FindWithTag("Player");
    // The hand is child 5, so the player needs at least six children.
    if (!player || player->transform().childCount() <= kHandChild) return nullptr;
    return &player->transform().GetChild(kHandChild).object();
}

void HandSelectionDiffPos::CreateAndActivateHand() {
    const HandSelection::Hands* hand = HandAt(handIndex);
    // Returns before anything changes, so the buttons, name and model keep their previous state.
    if (!hand || !hand->playerHand) {
        engine::Log::Warning("No hand {} in {} to show", handIndex, HandSelection::kPath);
        return;
    }
    // Ownership is shown before the model is looked up, so the price and buttons are right even in
    // a scene without a hand model.
    selection::ShowOwnership(hand->playerHand->name, hand->price, hand->unlocked,
                             {selectHandButton, buyHandButton, rewardBtn, HandPriceText});
    engine::SceneObject* model = HandModel();
    if (!model || model->transform().childCount() == 0) {
        engine::Log::Warning("The object tagged Player has no hand model (child {} with a child); no hand shown", kHandChild);
    } else {
        // Needed after the panel was closed, since OnDisable hides the model.
        model->SetActive(true);
        HandSelection::ApplySkin(model->transform().GetChild(0).object(), hand->handMaterial);
    }
    if (handNameText) handNameText->text = engine::Text(hand->handName);
}

void HandSelectionDiffPos::DestroyCurrentHand() {
    if (engine::SceneObject* model = HandModel()) model->SetActive(false);
}

void HandSelectionDiffPos::BuyHand() {
    // The callback holds a Ref and tests it before use, where a bare this could outlive the panel.
    const auto watchAd = [self = engine::Ref<HandSelectionDiffPos>(this)] {
        if (self) self->WatchAdToUnlock();
    };
    if (const HandSelection::Hands* hand = HandAt(handIndex); hand && hand->playerHand)
        selection::BuyWithCoins(hand->playerHand->name, hand->price, coinsMenu, watchAd);
    // Runs whether or not the purchase went through. Ownership is asked again, so a failed
    // purchase changes no choice.
    CreateAndActivateHand();
    ChooseIfOwned();
}

void HandSelectionDiffPos::WatchAdToUnlock() {
    // Set before the request, so the kind of reward is in place by the time the ad is watched.
    Game_Controller::Instance().rewardedState = RewardHandler::kHandUnlockReward;
    AppLovinAndAdmobManager::RequestRewardAd();
}

void HandSelectionDiffPos::BuyHandThroughAd() {
    if (const HandSelection::Hands* hand = HandAt(handIndex); hand && hand->playerHand)
        selection::SetOwned(hand->playerHand->name);
    CreateAndActivateHand();
    ChooseIfOwned();
}

// With hand 2 stored and hand 4 only previewed, the index stays 2 and the next opening starts from
// it. Once hand 4 is owned, the index becomes 4.
void HandSelectionDiffPos::ChooseIfOwned() {
    const HandSelection::Hands* hand = HandAt(handIndex);
    if (hand && hand->playerHand && selection::IsOwned(hand->playerHand->name))
        engine::PrefStore::Current().SetInt(keys::SelectedPlayerHandIndex, handIndex);
}

void HandSelectionDiffPos::ChangeToScene(const std::string& sceneName) {
    engine::Engine::Current().scenes().LoadScene(sceneName);
}

}  // namespace game
