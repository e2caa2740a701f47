#pragma once
// Walks a new player through their first level, once per installation: the Trunk button draws
// the eye until a bag is in the main panel, then a marker stands on the nearest trash until the
// first pickup, then the dump site is pointed out and, once there, the bags to tap until they are
// emptied, then the cash. A hint that was followed never shows again, and later levels show none.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace game {

class FirstMinuteGuide final : public engine::Component {
public:
    // The hints in the order a new player meets them; the saved number counts those followed.
    enum class Step { Trunk = 0, Trash = 1, Dump = 2, Cash = 3, Done = 4 };

    // Set in the scene.
    engine::Ref<engine::SceneObject> trunkHint;   // draws the eye to the Trunk button
    engine::Ref<engine::SceneObject> trashHint;   // says what the trash marker asks for
    engine::Ref<engine::Transform> trashMarker;   // put on the piece nearest to the player
    engine::Ref<engine::SceneObject> dumpHint;   // on the way to the dump site
    engine::Ref<engine::SceneObject> emptyHint;  // at the dump site: what to tap there
    engine::Ref<engine::SceneObject> dumpMarker;  // over the dump site, seen from down the street
    engine::Ref<engine::SceneObject> cashHint;

    void Start() override;
    void Update() override;

    Step CurrentStep() const { return step; }

private:
    bool Followed(Step hint) const;
    // The game has come to where the hint makes sense (the dump hint waits for the last piece).
    bool Ready(Step hint) const;
    void Show(Step hint, bool shown);
    void Save() const;
    void MarkNearestTrash();

    Step step = Step::Done;
    engine::Ref<engine::Transform> markedPiece;
};

}  // namespace game
