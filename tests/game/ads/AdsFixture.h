#pragma once
// The ad layer on a fresh engine: the kits (remote configuration client, consent component, ad
// network) on a temp data dir, and a scene laid out as the street lays it out: the remote
// configuration manager, the façade with the lifecycle and app-open hosts under it, the policy,
// the reward handler and a wallet. The configuration comes from a file the test writes, or from
// any address it names.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Settings.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/AppOpenAdController.h"
#include "game/ads/GoogleAdMobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/ads/RewardHandler.h"
#include "game/progression/CoinHandler.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/consent/ConsentInformation.h"
#include "sdk/remoteconfig/RemoteConfigClient.h"
#include "tests/engine/data/TempDir.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace game::test {

using engine::LogLevel;
using Placement = AppLovinAndAdmobManager::InterstitialAdPlacement;
using RewardedPlacement = AppLovinAndAdmobManager::RewardedAdPlacement;

// Every gate open, test units on: the shipped sample's shape.
inline engine::Json OpenConfig() {
    std::ifstream in(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/remote_config.json");
    return engine::Json::parse(in);
}

class AdsHarness : public ::test::StoreAndEngine {
public:
    AdsHarness() { SetSettings("NotEEA"); }
    ~AdsHarness() {
        // The scene goes before the kits it talks to.
        engine.scenes().UnloadAll();
        ads.reset();
        consent.reset();
        client.reset();
    }

    void SetSettings(const std::string& debugGeography) {
        const std::string text = R"({"ads": {"appId": "ca-app-pub-3940256099942544~3347511713",
            "units": {"banner": "unit-banner", "interstitial": "unit-interstitial", "rewardedVideo": "unit-rewarded",
                      "appOpen": "unit-app-open"},
            "testDeviceIds": ["2077EF9A63D2B398840261C8221A0C9B"]},
            "consent": {"debugGeography": ")" + debugGeography + R"("}})";
        settingsInUse.emplace(*engine::Settings::Parse(text, "test settings"));
    }

    // The kits, with the configuration at `url` (a file written by WriteConfig when empty).
    void OpenKits(std::string url = {}, sdk::RemoteConfigSettings remoteSettings = {}, sdk::ConsentSettings consentSettings = {},
                  sdk::AdNetworkSettings network = Network()) {
        remoteSettings.url = url.empty() ? configFile.string() : std::move(url);
        client = std::make_unique<sdk::RemoteConfigClient>(engine, remoteSettings, dir.Path() / "data", dir.Path());
        consent = std::make_unique<sdk::ConsentInformation>(engine, consentSettings, dir.Path() / "data");
        ads = std::make_unique<sdk::AdNetwork>(engine, network);
    }

    // The network as the settings ship it: it starts, the test units fill.
    static sdk::AdNetworkSettings Network() {
        sdk::AdNetworkSettings network;
        network.appId = "ca-app-pub-3940256099942544~3347511713";
        return network;
    }

    void WriteConfig(const engine::Json& config) { std::ofstream(configFile) << config.dump(); }

    // The street's ad objects, constructed together and then told, as a scene file builds them.
    void BuildScene(const std::string& name = "Trash") {
        engine::Scene& scene = engine.scenes().CreateEmptyScene(name);
        scene.BeginConstruction();
        remote = scene.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
        engine::SceneObject& facadeObject = scene.CreateObject("AdManager");
        facade = facadeObject.AddComponent<AdManager>();
        engine::SceneObject& googleHost = scene.CreateObject("GoogleAdmobAdsManager", &facadeObject.transform());
        googleHost.SetActive(false);
        lifecycle = googleHost.AddComponent<GoogleAdMobManager>();
        engine::SceneObject& appOpenHost = scene.CreateObject("AppOpenAdManager", &facadeObject.transform());
        appOpen = appOpenHost.AddComponent<AppOpenAdController>();
        facade->GoogleAds = googleHost;
        remote->ads_manager = facade;
        remote->GoogleAdmobAdsManager = googleHost;
        remote->AppOpenAdManager = appOpenHost;
        policy = scene.CreateObject("AppLovinAndAdmobManager").AddComponent<AppLovinAndAdmobManager>();
        scene.CreateObject("RewardHandler").AddComponent<RewardHandler>();
        wallet = scene.CreateObject("CoinHandler").AddComponent<CoinHandler>();
        scene.EndConstruction();
    }

    // Kits on a configuration file, the scene, and frames until the configuration is applied and
    // the network has loaded what the switches allow.
    void StartWith(const engine::Json& config) {
        WriteConfig(config);
        OpenKits();
        BuildScene();
        EXPECT_TRUE(RunUntil(&RemoteConfigManager::Settled));
        RunSeconds(2);
    }

    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60)); }

    // Frames until the condition holds; real worker threads are involved, so bounded by the wall clock.
    bool RunUntil(const std::function<bool()>& condition, double wallSeconds = 5) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Frame(engine::Engine::kHeadlessFrameTime);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    int Count(LogLevel level, std::string_view text) const {
        int found = 0;
        for (const engine::LogLine& line : capture.Lines()) found += line.level == level && line.text == text;
        return found;
    }

    // Which outcome line the fetch wrote, or nullptr.
    const char* Outcome() const {
        if (capture.Contains(LogLevel::Info, "Fetch True")) return "Fetch True";
        if (capture.Contains(LogLevel::Info, "Fetch False")) return "Fetch False";
        return nullptr;
    }

    std::optional<engine::SettingsInUse> settingsInUse;
    engine::test::TempDir dir;
    std::filesystem::path configFile = dir.Path() / "remote_config.json";
    engine::LogCapture capture;
    std::unique_ptr<sdk::RemoteConfigClient> client;
    std::unique_ptr<sdk::ConsentInformation> consent;
    std::unique_ptr<sdk::AdNetwork> ads;

    engine::Ref<RemoteConfigManager> remote;
    engine::Ref<AdManager> facade;
    engine::Ref<GoogleAdMobManager> lifecycle;
    engine::Ref<AppOpenAdController> appOpen;
    engine::Ref<AppLovinAndAdmobManager> policy;
    engine::Ref<CoinHandler> wallet;
};

class AdsFixture : public ::testing::Test, public AdsHarness {};

}  // namespace game::test
