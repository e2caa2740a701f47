#pragma once
// The conversation overlay: a question from the NPC's data, a message that depends on whether the
// player's level reaches the NPC's, and a deal and a leave button captioned and acting by the kind
// of NPC. The HUD slides away while it is up and comes back when it closes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <functional>
#include <string>

namespace game {

class MainMenuUI;
class NPCData;
class PatrollingNPC;

class UIInteraction final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<MainMenuUI> mainMenuUI;
    engine::Ref<engine::TextLabel> questionText;
    engine::Ref<engine::TextLabel> interactionMessageText;
    engine::Ref<engine::SceneObject> messagePanel;
    engine::Ref<engine::Button> dealDoneButton;  // caption: the text label among its children
    engine::Ref<engine::SceneObject> questionPanel;
    engine::Ref<engine::SceneObject> interactionPanel;
    engine::Ref<engine::Button> leaveButton;
    engine::Ref<engine::Button> shopCloseButton;  // the shop panel's close button, or none

    void OnCreate() override;

    // Opens the conversation for the NPC; either may be none.
    void ShowInteraction(const NPCData* npcData, PatrollingNPC* patrollingNPC);
    void HideMessage();
    void PlaySoundAndHaptics();

private:
    using Action = std::function<void()>;
    void BindButtons(const NPCData& npcData, const engine::Ref<PatrollingNPC>& npc);
    // The captions are string table keys; an empty one hides its button.
    void SetButtons(const std::string& dealKey, const std::string& leaveKey, Action onDealDone, Action onLeave);
    void SetShopCloseButton(Action onShopClose);
    void AnimatePanelIn(engine::SceneObject& panel);
    void AnimatePanelOut(engine::SceneObject& panel, Action onComplete = {});
    void AnimateButtonIn(engine::Button& button);
    void AnimateButtonOut(engine::Button& button, Action onComplete = {});
};

}  // namespace game
