/*
 * Requests the in-app review once, when the component starts, and silently does nothing where it
 * is unsupported.
 */
#include "game/ads/iOSReviewRequest.h"

#include "engine/data/Reflection.h"
#include "sdk/prompts/InAppReview.h"

namespace game {

void iOSReviewRequest::Start() {
    if (sdk::InAppReview::IsSupported()) sdk::InAppReview::RequestReview();
}

void iOSReviewRequest::Reflect() { engine::Reflect<iOSReviewRequest>("iOSReviewRequest"); }

}  // namespace game
