/*
 * Shows a conversation and closes it again. ShowInteraction picks the texts, tells the current
 * door, sends the HUD away and grows the panels, then BindButtons gives the buttons captions and
 * handlers for the kind of NPC. Closing runs the other way: a handler calls HideMessage, the
 * panels shrink, and a delayed call switches the message panel off and brings the HUD back.
 * Handlers and tween callbacks run long after the call that made them, so they hold Refs by value
 * and test them before use.
 */
#include "game/world/UIInteraction.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/StringTable.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game_Controller.h"
#include "game/shop/ShopManager.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/SoundManager.h"
#include "game/world/DoorInteraction.h"
#include "game/world/NPCData.h"
#include "game/world/PatrollingNPC.h"

namespace game {
namespace {

constexpr engine::Color kLockedColour{1, 0, 0, 1};
constexpr engine::Color kReachedColour{1, 1, 1, 1};
constexpr float kCloseSeconds = 0.2f;  // unscaled: the panels shrink, then the HUD comes back

// What the player sees of an NPC whose data is missing or broken: a greeting and a way out.
const NPCData& FallbackData() {
    // Built on the first call and shared from then on. One question and two conversation lines are
    // the least that Usable accepts, so ShowInteraction can index the fallback like any other
    // data.
    static const NPCData& fallback = *[] {
        auto* data = new NPCData();  // lives as long as the process, like the assets it stands in for
        data->npcType = NPCType::Pedestrian;
        data->questions = {"Hello there!"};
        data->conversations = {"", "Have a lovely day!"};
        return data;
    }();
    return fallback;
}

// The data to show: the NPC's own when it is complete, else the fallback, with one line saying why.
const NPCData& Usable(const NPCData* data) {
    if (!data) {
        engine::Log::Warning("UIInteraction: the NPC has no NPC data; it only says hello");
        return FallbackData();
    }
    // ShowInteraction picks a question by random index and a line by level without testing either,
    // so this is where short lists are caught. One question with one line already goes to the
    // fallback.
    if (data->questions.empty() || data->conversations.size() < 2) {
        engine::Log::Error("UIInteraction: NPC data '{}' needs a question and two conversation lines; it only says hello",
                           data->resourcePath());
        return FallbackData();
    }
    return *data;
}

engine::TextLabel* Caption(const engine::Button& button) {
    return button.object().GetComponentInChildren<engine::TextLabel>(true);
}

// Asked at the moment of use: a button acts on the door that is current when it is pressed, not
// when it was bound, and does nothing to a door when there is none.
DoorInteraction* KnockedDoor() { return DoorInteraction::CurrentDoor.get(); }

}  // namespace

void UIInteraction::OnCreate() {
    Game_Controller::Instance().uiInteraction = this;
    if (messagePanel) messagePanel->SetActive(false);
    if (dealDoneButton) dealDoneButton->object().SetActive(false);
}

void UIInteraction::ShowInteraction(const NPCData* npcData, PatrollingNPC* patrollingNPC) {
    const NPCData& data = Usable(npcData);
    // Relies on Range leaving out its upper bound: with 3 questions the call is Range(0, 3), and
    // an index of 3 would be past the end.
    const std::string& question = data.questions[engine::Random::Range(0, static_cast<int>(data.questions.size()))];

    // An equal level counts as reached: for a required level of 3, a player at 3 gets the deal and
    // a player at 2 gets the red line.
    const bool reached = Game_Controller::Instance().playerLevel >= data.requiredLevel;
    if (interactionMessageText) {
        interactionMessageText->text =
            engine::Text(data.conversations[reached ? NPCData::kReachedLine : NPCData::kLockedLine]);
        interactionMessageText->color = reached ? kReachedColour : kLockedColour;
    }
    // SetButtons, called later through BindButtons, switches the deal button's object on whatever
    // the level. For a level not reached, it is the end of this shrink, 0.2 s on, that leaves the
    // button off.
    if (dealDoneButton) {
        if (reached) AnimateButtonIn(*dealDoneButton);
        else AnimateButtonOut(*dealDoneButton);
    }

    if (questionText) questionText->text = engine::Text(question);
    if (messagePanel) messagePanel->SetActive(true);
    // A Pedestrian leaves the current door untouched. The fallback data is of that type, so the
    // same holds for an NPC with broken data.
    if (data.npcType != NPCType::Pedestrian)
        if (DoorInteraction* door = KnockedDoor()) door->OnInteraction();
    if (mainMenuUI) mainMenuUI->AnimateOutAll();
    if (questionPanel) AnimatePanelIn(*questionPanel);
    if (interactionPanel) AnimatePanelIn(*interactionPanel);
    // The raw pointer turns into a Ref here, which the handlers test when they run. A null NPC is
    // fine: only the steps meant for it drop out.
    BindButtons(data, patrollingNPC);
}

// The data is read only during this call and no handler captures it; they capture the NPC and this
// component.
void UIInteraction::BindButtons(const NPCData& data, const engine::Ref<PatrollingNPC>& npc) {
    const engine::Ref<UIInteraction> self(*this);
    const auto hide = [self] { if (self) self->HideMessage(); };
    const Action deal = [hide] {
        hide();
        if (DoorInteraction* door = KnockedDoor()) door->OnDeal();
    };
    const Action leaveToDoor = [npc, hide] {
        if (npc) npc->ResumePatrol();
        hide();
        if (DoorInteraction* door = KnockedDoor()) door->OnNoInteraction();
    };
    switch (data.npcType) {
        case NPCType::ShopOwner:
            // Leaving a shop owner calls ColliderState(true) where the other owners behind doors
            // get ResumePatrol, hence its own handler in place of leaveToDoor.
            return SetButtons("ok_deal", "leave", deal, [npc, hide] {
                hide();
                if (npc) npc->ColliderState(true);
                if (DoorInteraction* door = KnockedDoor()) door->OnNoInteraction();
            });
        case NPCType::RestaurantOwner:
            return SetButtons("deal_of_course", "leave", deal, leaveToDoor);
        case NPCType::LibraryOwner:
            return SetButtons("deal_absolutely", "leave", deal, leaveToDoor);
        case NPCType::GarageOwner:
            return SetButtons("deal_sure", "leave", deal, leaveToDoor);
        case NPCType::HouseOwner:
            return SetButtons("deal_certainly", "leave", deal, leaveToDoor);
        case NPCType::Pedestrian:
            return SetButtons(
                "deal_order", "leave", [] { engine::Log::Info("Ordering food"); },
                [npc, hide] {
                    hide();
                    engine::Log::Info("walkinggggggggggg");
                    if (npc) npc->ResumePatrol();
                });
        case NPCType::WeedStore:
            // Leaving gives the NPC its collider state back at once. Going shopping does not, so
            // that step waits for the shop's close button, bound below.
            SetButtons(
                "shop", "leave_no_thanks",
                [hide] {
                    hide();
                    if (auto& shop = Game_Controller::Instance().shopManager) shop->ToggleShop(true);
                },
                [npc, hide] {
                    if (npc) npc->ColliderState(true);
                    hide();
                });
            return SetShopCloseButton([npc] { if (npc) npc->ColliderState(true); });
    }
}

// The objects are switched on or off first because bind skips an inactive button, which then keeps
// its old caption and handler.
void UIInteraction::SetButtons(const std::string& dealKey, const std::string& leaveKey, Action onDealDone,
                               Action onLeave) {
    if (dealDoneButton) dealDoneButton->object().SetActive(!dealKey.empty());
    if (leaveButton) leaveButton->object().SetActive(!leaveKey.empty());
    const auto bind = [](engine::Button& button, const std::string& captionKey, Action action) {
        if (!button.object().activeSelf()) return;
        if (engine::TextLabel* label = Caption(button)) label->text = engine::Text(captionKey);
        // Without this the handlers would pile up: after two conversations one press would run
        // both NPCs' actions.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener(std::move(action));
    };
    if (dealDoneButton) bind(*dealDoneButton, dealKey, std::move(onDealDone));
    if (leaveButton) {
        bind(*leaveButton, leaveKey, std::move(onLeave));
        // The leave button grows in for every conversation; the deal button's tween was already
        // chosen by level in ShowInteraction.
        AnimateButtonIn(*leaveButton);
    }
}

void UIInteraction::SetShopCloseButton(Action onShopClose) {
    if (!shopCloseButton) return;
    shopCloseButton->onClick.RemoveAllListeners();
    shopCloseButton->onClick.AddListener(std::move(onShopClose));
}

void UIInteraction::HideMessage() {
    if (questionPanel) AnimatePanelOut(*questionPanel);
    if (interactionPanel) AnimatePanelOut(*interactionPanel);
    if (leaveButton) AnimateButtonOut(*leaveButton);
    if (dealDoneButton) AnimateButtonOut(*dealDoneButton);
    const engine::Ref<UIInteraction> self(*this);
    // The delay is set apart from the tweens' own lengths, 0.3 s for a panel and 0.2 s for a
    // button, so changing one does not move the other. The link ties the pending call to this
    // component.
    engine::Tweens::DelayedCall(kCloseSeconds, [self] {
        if (!self) return;
        if (self->messagePanel) self->messagePanel->SetActive(false);
        if (self->mainMenuUI) self->mainMenuUI->AnimateInAll();
    }, true).SetLink(*this);
    PlaySoundAndHaptics();
}

void UIInteraction::PlaySoundAndHaptics() {
    if (const auto& sound = Game_Controller::Instance().soundManager) {
        sound->_BtnSound();
        sound->Play_Haptics();
    }
}

void UIInteraction::AnimatePanelIn(engine::SceneObject& panel) {
    engine::Transform& tf = panel.transform();
    // Ends a shrink that may still be running, so that two tweens do not drive the same scale. The
    // scale is zeroed before the panel goes active, or it could show at its old size first.
    engine::Tweens::Kill(tf);
    tf.SetLocalScale({0, 0, 0});
    panel.SetActive(true);
    engine::Tweens::Scale(tf, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
}

void UIInteraction::AnimatePanelOut(engine::SceneObject& panel, Action onComplete) {
    engine::Transform& tf = panel.transform();
    engine::Tweens::Kill(tf);
    engine::Tweens::Scale(tf, 0.0f, 0.3f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([target = engine::Ref<engine::SceneObject>(panel), onComplete = std::move(onComplete)] {
            if (target) target->SetActive(false);
            // Callers here pass no callback, and calling an empty std::function throws, hence the
            // test.
            if (onComplete) onComplete();
        });
}

void UIInteraction::AnimateButtonIn(engine::Button& button) {
    engine::Transform& tf = button.transform();
    tf.SetLocalScale({0, 0, 0});
    button.object().SetActive(true);
    engine::Tweens::Kill(tf);
    const bool isDeal = dealDoneButton.get() == &button;
    // Delay and growth add up to 0.1 + 0.4 = 0.5 s, so a button settles together with the panels,
    // which take 0.5 s.
    engine::Tweens::Scale(tf, 1.0f, 0.4f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(0.1f)
        .OnComplete([isDeal, target = engine::Ref<engine::Transform>(tf)] {
            // The deal button keeps beckoning until it is pressed or shrunk.
            if (isDeal && target)
                engine::Tweens::PunchScale(*target, {0.2f, 0.2f, 0}, 0.6f, 4, 0.8f).SetLoops(-1, engine::LoopType::Restart);
        });
}

void UIInteraction::AnimateButtonOut(engine::Button& button, Action onComplete) {
    engine::Transform& tf = button.transform();
    // This is also what stops the deal button's punch, which loops without end and would otherwise
    // go on driving the scale during the shrink.
    engine::Tweens::Kill(tf);
    engine::Tweens::Scale(tf, 0.0f, 0.2f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([target = engine::Ref<engine::SceneObject>(button.object()), onComplete = std::move(onComplete)] {
            if (target) target->SetActive(false);
            if (onComplete) onComplete();
        });
}

}  // namespace game
