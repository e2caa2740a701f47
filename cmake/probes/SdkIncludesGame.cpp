// Built only by the wall test: with the kits' include roots this include must not be found.
#include "game/core/Game_Controller.h"
