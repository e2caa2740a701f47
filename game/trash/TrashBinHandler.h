#pragma once
// The bin in the player's hand. Its children are the picked pieces; once the dump has taken the
// last one, the level moves on: the player gets control back and the cash machine pays out.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class TrashBinHandler final : public engine::Component {
public:
    void OnCreate() override;

    // Ends the dump when the bin holds nothing any more; called after each dumped piece.
    void CheckIfBinIsEmpty();
    bool IsEmpty() const { return transform().childCount() == 0; }
    // Designer aids: count, or throw away, the pieces in the bin.
    void LogTrashInBin();
    void ClearAllTrashFromBin();

    static void Reflect();
};

}  // namespace game
