#include "game/ads/iOSReviewRequest.h"

#include "sdk/prompts/InAppReview.h"

namespace game {

void iOSReviewRequest::Start() {
    if (sdk::InAppReview::IsSupported()) sdk::InAppReview::RequestReview();
}

}  // namespace game
