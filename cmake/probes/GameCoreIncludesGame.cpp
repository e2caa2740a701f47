// Built only by the wall test: with game/core's include roots this include must not be found.
#include "game/trash/GameManager.h"
