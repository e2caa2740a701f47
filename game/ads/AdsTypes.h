#pragma once

namespace game {

// The remote configuration, the ad policy and façade, the ad-network lifecycle, app-open ads,
// rewards and the consent step, as scene data names them.
void RegisterAdsTypes();

}  // namespace game
