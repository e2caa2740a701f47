#pragma once
// The shipped scenes with the ad layer as a run of the game has it: the kits read the shipped
// settings, the configuration is the shipped assets/config/remote_config.json, and the player
// consented at the first start. Ads come from the simulated network on game frames.
#include "game/ads/GoogleAdMobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "sdk/SettingsSection.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace game::test {

class ShippedAdsFixture : public StreetFixture {
protected:
    ShippedAdsFixture() {
        GoogleAdMobManager::ForgetInitialisation();
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "consent.json") << R"({"status": "obtained", "personalized": true})";
        remoteConfig = std::make_unique<sdk::RemoteConfigClient>(
            engine, sdk::ReadSettingsSection<sdk::RemoteConfigSettings>("remoteConfig"), dataDir, Assets());
        consent = std::make_unique<sdk::ConsentInformation>(
            engine, sdk::ReadSettingsSection<sdk::ConsentSettings>("consent"), dataDir);
        ads = std::make_unique<sdk::AdNetwork>(engine, sdk::ReadSettingsSection<sdk::AdNetworkSettings>("ads"));
    }
    ~ShippedAdsFixture() override {
        // The scenes go before the kits they talk to.
        engine.scenes().UnloadAll();
        ads.reset();
        consent.reset();
        remoteConfig.reset();
        GoogleAdMobManager::ForgetInitialisation();
    }

    // Opens a scene the way a run reaches it: the ad layer comes up with the main menu, which
    // plays until the configuration is applied and the first ads have loaded, then the scene loads.
    void OpenWithAds(std::string_view scene) {
        engine.scenes().LoadScene("MainMenu");
        ASSERT_TRUE(FramesUntil(&RemoteConfigManager::Settled));
        ASSERT_TRUE(FramesUntil([] { return GoogleAdMobManager::InitializationState() == true; }));
        Frames(120);
        if (scene == "MainMenu") return;
        engine.scenes().LoadScene(std::string(scene));
        Frames(60);
    }
    // Frames until the condition holds; the configuration is read on a worker thread, so this is
    // bounded by the wall clock.
    bool FramesUntil(const std::function<bool()>& condition, double wallSeconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // The next piece into the bin, waiting out an ad that the pickup brings.
    void PickOnePiece() {
        AimAt(Spawner().trashParent->GetChild(0).position());
        ASSERT_TRUE(Tap("HUD/PickupButton"));
        Frames(80);
        for (int frame = 0; frame < 600 && !Showing().empty(); ++frame) Frames(1);  // the flight stands still under an ad
        Frames(40);
    }
    // The format of the full-screen ad on screen, or "" when none is.
    std::string Showing() const { return ads->ShowingAd() ? ads->ShowingAd()->formatName() : ""; }

    engine::test::TempDir dir;
    std::filesystem::path dataDir = dir.Path() / "data";
    engine::LogCapture capture;
    std::unique_ptr<sdk::RemoteConfigClient> remoteConfig;
    std::unique_ptr<sdk::ConsentInformation> consent;
    std::unique_ptr<sdk::AdNetwork> ads;
};

}  // namespace game::test
