// Built only by the wall test: with the engine's include roots this include must not be found.
#include "game/core/Game_Controller.h"
