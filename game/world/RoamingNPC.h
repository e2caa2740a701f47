#pragma once
// Wanders to random reachable points around where it started, pausing a little at each, and
// stands still for a while when the player talks to it. Nothing is saved.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

class RoamingNPC final : public engine::Component {
public:
    // Set in the scene.
    float roamRadius = 10;     // metres around startPos
    float idleAfterClick = 5;  // seconds standing after a tap
    float minPause = 1;        // seconds at each point
    float maxPause = 3;

    void OnCreate() override;
    void Start() override;
    void Update() override;

    // The player tapped it: it stands for idleAfterClick seconds, then roams on.
    void OnTapped();
    // Where the next walk goes: a walkable point near startPos, or startPos when there is none.
    engine::Vector3 ChooseTarget() const;
    // Where it stood when it was made: the middle of its roaming.
    engine::Vector3 StartPos() const { return startPos; }

    static void Reflect();

private:
    engine::Routine Roam();
    engine::Routine IdleAfterTap();
    void SetWalking(bool walking);

    bool wasWalking = false;

    // Runtime.
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> anim;
    engine::Vector3 startPos{0, 0, 0};
    bool isIdleByClick = false;
};

}  // namespace game
