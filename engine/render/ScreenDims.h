#pragma once
// Full-screen black veils of the UI (the dim behind a banner, a fade) cost a software renderer a
// blended pass over every pixel. Folded into the picture they are free: the 3D view is drawn that
// much darker, the UI items under a veil are darkened by it, and the veil is not drawn.
#include "engine/core/Math.h"

namespace engine {

struct UIDrawList;

// Removes every untextured black quad covering the whole `screenSize` from `list`, darkening the
// items drawn before it, and returns what the 3D view is to be multiplied by (1: no veil, 0: black).
float FoldScreenDims(UIDrawList& list, Vector2 screenSize);

}  // namespace engine
