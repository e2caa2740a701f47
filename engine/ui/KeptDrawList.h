#pragma once
// The UI as it was last drawn, and what a frame's draw list changes in it: nothing (a still HUD
// needs no drawing again), an area of the screen (a pulsing icon), or everything. Items compare
// by everything that shows; the kept copy owns its texts, so it outlives the frame it came from.
#include "engine/ui/UIDrawList.h"

#include <string>
#include <vector>

namespace engine {

class KeptDrawList {
public:
    struct Change {
        enum class Kind { None, Area, All };
        Kind kind = Kind::All;
        // Kind::Area: screen pixels (origin bottom-left) holding every changed item, before and after.
        Vector2 min{0, 0}, max{0, 0};
    };
    // Only images changed in place make an area: text may be drawn past its rectangle, and a
    // list of another length moves everything after the change.
    Change ChangeTo(const UIDrawList& list) const;
    void Keep(const UIDrawList& list);
    void Forget() { held = false; }

    // The kept items; their texts point into this keeper.
    const UIDrawList& list() const { return kept; }

private:
    UIDrawList kept;
    std::vector<std::string> texts;
    bool held = false;
};

}  // namespace engine
