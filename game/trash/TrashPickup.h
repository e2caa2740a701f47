#pragma once
// Picks up the trash the player looks at: a ray from the middle of the screen finds a piece,
// outlines it and shows the pickup button; a tap hands the piece to a bag of the main panel and
// flies it along an arc into the bin in the hand, where it counts as picked.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/core/LookTarget.h"
#include "game/trash/Trash.h"

#include <string>
#include <vector>

namespace game {

struct BagTap;

class TrashPickup final : public engine::Component {
public:
    // Set in the scene: the pickup.
    engine::Ref<engine::Camera> playerCamera;
    float pickupRange = 5;                        // metres
    engine::LayerMask raycastBlockingLayers;      // trash lies on these; anything else on them blocks the view
    engine::Ref<engine::Button> pickupButton;
    engine::Ref<engine::UIRect> addBinPopUp;      // shown when no bag can take a piece
    engine::Ref<engine::UIRect> pointArrow;       // points at the bag panel with that prompt
    engine::Ref<engine::Transform> binInHandPos;  // end of the flight and parent of picked pieces
    float moveDuration = 1;                       // seconds into the bin
    float arcHeight = 1;                          // metres above the straight line, at mid-flight
    engine::Ref<engine::TextLabel> trashCounterText;
    engine::Ref<engine::TextLabel> trashLeftText;  // optional: how many pieces still lie in the level
    // Set in the scene: the dump out of the bin.
    engine::Ref<engine::Transform> trashPoint;  // where dumped pieces fly to
    float dumpDuration = 1;                     // seconds
    float dumpArcHeight = 1;                    // metres

    void OnCreate() override;
    void Start() override;
    void Update() override;

    void OnPickupButtonClicked();
    // "{picked} / {spawned}" of the level's spawner, and beside it how many are left to pick.
    void UpdateTrashCounterUI();
    // Empties pieces worth `valueToDump` out of the bin, last picked first, each flying to
    // trashPoint; refused while a dump runs. Which bag is dumped does not pick the pieces.
    void DumpTrashForModel(const std::string& itemId, float valueToDump);
    bool IsDumping() const { return isDumping; }
    const engine::Ref<Trash>& CurrentTrash() const { return currentTrash; }
    int TrashCount() const { return trashCount; }

    // Pickups per interstitial request (0 or less: never), as the remote switch says at the start
    // or as a test paces it.
    void SetPickupsPerInterstitial(int pickups) { trashCountNumberRemoteConfig = pickups; }

    static void Reflect();

private:
    void ViewTrash();
    void LoseSight();
    // In the dump zone a tap on a main-panel bag empties it into a dump (refused while one runs).
    void OnBagTapped(BagTap& tap);
    void AnimateTrashToHand(engine::Transform& trashTf, const std::string& itemId);
    void PutInBin(engine::Transform& trashTf, const std::string& itemId);
    engine::Routine TakeAdPacing();
    void CountPickupForAds();
    // The pieces a dump of `remaining` takes: from the last child of the bin towards the first,
    // until their fill values cover it.
    std::vector<engine::Ref<engine::Transform>> PiecesWorth(float remaining) const;
    // Some bag, in either panel, still holds trash.
    static bool BagsHoldMore();
    engine::Routine DumpSequence(std::vector<engine::Ref<engine::Transform>> pieces);
    engine::Routine DumpOne(engine::Ref<engine::Transform> piece);

    bool isDumping = false;

    // Runtime.
    int trashCountNumberRemoteConfig = 0;  // pickups per interstitial request; 0 or less: never
    engine::Ref<Trash> currentTrash;  // the piece in view
    LookTarget currentOutline;        // the piece whose outline is switched on
    int trashCount = 0;               // pickups since the last interstitial request
};

}  // namespace game
