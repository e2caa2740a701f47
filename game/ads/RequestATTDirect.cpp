/*
 * Asks for tracking authorization once, when the component starts, and ignores the player's
 * answer; where the prompt is unsupported it only writes a log line.
 */
#include "game/ads/RequestATTDirect.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "sdk/prompts/TrackingAuthorization.h"

namespace game {

void RequestATTDirect::Start() {
    if (sdk::TrackingAuthorization::IsSupported()) sdk::TrackingAuthorization::RequestAuthorization();
    else engine::Log::Info("\U0001F539 Not running on iOS. Skipping ATT.");
}

void RequestATTDirect::Reflect() { engine::Reflect<RequestATTDirect>("RequestATTDirect"); }

}  // namespace game
