/*
 * Follows a remote configuration from its source to the objects it switches: the fetch, the
 * switches, the unit ids of the ad façade and the host objects that are removed or woken. The
 * source is a local HTTP server in the first tests and a configuration file in most of the later
 * ones. A test prepares the source, opens the kits, builds the scene and then runs frames, because
 * the fetch ends on a later frame. Waiting is done on the outcome line, or on Settled() where no
 * such line is expected or needed.
 */
#include "game/ads/RemoteConfigManager.h"

#include "tests/game/ads/AdsFixture.h"
#include "tests/support/ConfigServer.h"
#include "tests/support/SelfSignedCertificate.h"

namespace game::test {
namespace {

// A real server on 127.0.0.1 answering each way a hosted configuration can go wrong; every case
// ends in one outcome line and the game goes on, with defaults where nothing usable came.
TEST(RemoteConfigFetch, EveryServerAnswerEndsInOneOutcomeAndTheGameGoesOn) {
    engine::Json adsOff = OpenConfig();
    adsOff["EnableAds"] = false;
    engine::Json wrongTypes = OpenConfig();
    // Each of these values has the wrong type while EnableAds stays valid. The outcome is
    // therefore still "Fetch True", and just the three damaged switches fall back to false or 0.
    wrongTypes["EnableAdmob"] = "yes";
    wrongTypes["TrashCountNumber"] = "5";
    wrongTypes["interstitialCheckAll"] = 1;
    // 3 << 20 is 3,145,728 characters of padding. The document is well formed and turns ads on, so
    // the expected "Fetch False" can come neither from a syntax error nor from the switch.
    const std::string huge = R"({"EnableAds": true, "padding": ")" + std::string(3 << 20, 'x') + R"("})";

    struct Case {
        const char* what;
        int status;
        std::string body;
        bool hang;
        const char* outcome;
        bool admob;         // the AdMob switch
        bool interstitial;  // the interstitial gate
        int pickups;        // TrashCountNumber
        bool hostKept;      // the AdMob host
    };
    // "Fetch False" does not always mean that nothing arrived. In the "ads off" row the document
    // is applied, with the AdMob switch on and 7 pickups, and the line reports EnableAds; in the
    // rows with no usable document the same line comes with every listed switch at its default.
    const Case cases[] = {
        {"good document", 200, OpenConfig().dump(), false, "Fetch True", true, true, 7, true},
        {"ads off", 200, adsOff.dump(), false, "Fetch False", true, true, 7, false},
        {"wrong types", 200, wrongTypes.dump(), false, "Fetch True", false, false, 0, false},
        {"not JSON", 200, "<html>maintenance</html>", false, "Fetch False", false, false, 0, false},
        {"404", 404, "", false, "Fetch False", false, false, 0, false},
        {"500", 500, "", false, "Fetch False", false, false, 0, false},
        {"never answers", 200, "", true, "Fetch False", false, false, 0, false},
        {"several megabytes", 200, huge, false, "Fetch False", false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AdsHarness game;  // a process of its own: no cache, no managers yet
        ::test::ConfigServer server({c.status, c.body, c.hang});
        sdk::RemoteConfigSettings settings;
        // Half a second keeps the case of the server that never answers short, since there the
        // timeout is what ends the fetch.
        settings.timeoutSeconds = 0.5f;
        game.OpenKits(server.Url(), settings);
        game.BuildScene();
        ASSERT_TRUE(game.RunUntil([&game] { return game.Outcome() != nullptr; }));
        EXPECT_STREQ(game.Outcome(), c.outcome);
        const RemoteSwitches& switches = RemoteConfigManager::Switches();
        EXPECT_EQ(switches.isAdmobEnable, c.admob);
        EXPECT_EQ(switches.TrashCountNumber, c.pickups);
        EXPECT_EQ(switches.interstitialCheck, c.interstitial);
        // The reference turns false once the object it points to is destroyed, so this asks
        // whether the host is still there.
        EXPECT_EQ(static_cast<bool>(game.remote->GoogleAdmobAdsManager), c.hostKept);

        // The game goes on: frames keep coming and everything that waited on the switches has them.
        game.RunSeconds(1);
        EXPECT_TRUE(RemoteConfigManager::Settled());
        const std::string playerId = game.client->PlayerId();
        // An empty id would be found at position 0 of every line, and the search below would then
        // fail for a reason that has nothing to do with logging.
        ASSERT_FALSE(playerId.empty());
        for (const engine::LogLine& line : game.capture.Lines()) {
            EXPECT_EQ(line.text.find(playerId), std::string::npos) << "the installation id is never logged";
            // The server's URL contains this address, so a log line that quoted the URL would be
            // caught here.
            EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
        }
    }
}

// A configuration asked for over https is never one a plain connection handed over.
TEST_F(AdsFixture, AnHttpsConfigurationRedirectedToHttpIsRefusedAndNotCached) {
    const ::test::SelfSignedCertificate certificate(dir.Path(), "IP:127.0.0.1");
    ::test::ConfigServer plain({200, OpenConfig().dump()});
    ::test::ConfigServer secure({302, "", false, plain.Url()}, &certificate);
    sdk::RemoteConfigSettings settings;
    // The client is given the server's own certificate to accept. Without it the connection would
    // fail during the TLS handshake, and the redirect under test would never be reached.
    settings.trustedCertificates = certificate.CertificateFile().string();
    OpenKits(secure.Url(), settings);
    BuildScene();
    ASSERT_TRUE(RunUntil([this] { return Outcome() != nullptr; }));
    EXPECT_STREQ(Outcome(), "Fetch False");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Remote config fetch failed: the answer redirects off https; keeping the previous values"));
    EXPECT_FALSE(RemoteConfigManager::Switches().isAdsEnable);
    // The plain server holds a complete, valid document. A cache file would mean that the redirect
    // had been followed and its answer kept for the next start.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data" / "remote_config_cache.json"));
}

TEST_F(AdsFixture, WithoutANetworkTheStartUpSkipsSignInAndAppliesWhatItHas) {
    sdk::RemoteConfigSettings offline;
    // Being offline still ends in an outcome line, so whatever waits for the configuration is
    // released; the services and the sign-in are left out on the way.
    offline.offline = true;
    OpenKits("http://127.0.0.1:9/config", offline);
    BuildScene();
    ASSERT_TRUE(RunUntil([this] { return Outcome() != nullptr; }));
    EXPECT_STREQ(Outcome(), "Fetch False");
    EXPECT_FALSE(client->ServicesInitialized());
    EXPECT_FALSE(client->IsSignedIn());
    EXPECT_FALSE(remote->GoogleAdmobAdsManager);
    EXPECT_FALSE(remote->AppOpenAdManager);
}

TEST_F(AdsFixture, AServicesFailureLeavesEveryDefaultAndFetchesNothing) {
    sdk::RemoteConfigSettings failing;
    failing.servicesError = "services are down";
    // A complete configuration lies ready, so the defaults checked at the end are due to the
    // failed services and not to a missing document.
    WriteConfig(OpenConfig());
    OpenKits({}, failing);
    BuildScene();
    // This path writes no outcome line, so waiting for one would run into the time limit. The half
    // second that follows gives a late fetch the chance to show itself before its absence is
    // checked.
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::Settled));
    RunSeconds(0.5f);
    EXPECT_EQ(Outcome(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                                 "Remote config services failed to start: services are down; ads stay off"));
    EXPECT_FALSE(RemoteConfigManager::Switches().isAdsEnable);
    EXPECT_TRUE(client->appConfig().IsEmpty());
}

// Runs the handler on small documents read from a file. A test names just the keys it is about,
// and the keys left out take their defaults, which for the switches means off.
class FetchHandler : public AdsFixture {
protected:
    // The scene on a configuration file holding `json`, until the handler has run.
    void Apply(const engine::Json& json, const std::function<void()>& beforeFetch = {}) {
        WriteConfig(json);
        OpenKits();
        BuildScene();
        // The hook runs once the scene exists but before the wait for the outcome, so a test can
        // still add objects that the handler should find.
        if (beforeFetch) beforeFetch();
        ASSERT_TRUE(RunUntil([this] { return Outcome() != nullptr; }));
        engine.Frame(engine::Engine::kHeadlessFrameTime);  // destruction takes effect
    }
    // Starts from an empty object and not from the sample, so nothing is on unless a test says so.
    // If a key is given twice, the later value stays.
    static engine::Json With(std::initializer_list<std::pair<const char*, engine::Json>> changes) {
        engine::Json config = engine::Json::object();
        for (const auto& [key, value] : changes) config[key] = value;
        return config;
    }
};

TEST_F(FetchHandler, NoConfigurationClosesEveryGateAndRemovesBothHosts) {
    Apply(engine::Json::object());
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Fetch False"));
    const RemoteSwitches& switches = remote->switches();
    EXPECT_FALSE(switches.isAdsEnable || switches.interstitialCheck || switches.RewardCheck ||
                 switches.BannerCheckAllApplovinAndAdmob || switches.EnableAppOpenAD);
    EXPECT_EQ(switches.TrashCountNumber, 0);
    EXPECT_FALSE(remote->GoogleAdmobAdsManager);
    EXPECT_FALSE(remote->AppOpenAdManager);
}

TEST_F(FetchHandler, UnitIdsAreTakenOnlyWhenTheFaçadeIsNotToKeepItsOwn) {
    // Admob3Ids decides here: with it on, the façade keeps the unit from its settings although the
    // document carries another one.
    Apply(With({{"EnableAds", true}, {"EnableAdmob", true}, {"Admob3Ids", true}, {"interstitial_ID", "remote-unit"}}));
    EXPECT_TRUE(facade->isThreeId);
    EXPECT_EQ(facade->AdmobInterstitialId, "unit-interstitial") << "the settings' unit stays";
}

TEST_F(FetchHandler, UnitIdsComeFromTheConfigurationAndMissingOnesAreEmpty) {
    Apply(With({{"EnableAds", true}, {"EnableAdmob", true}, {"EnableAppOpenAD", true}, {"interstitial_ID", "remote-unit"}}));
    EXPECT_FALSE(facade->isThreeId);
    EXPECT_EQ(facade->AdmobInterstitialId, "remote-unit");
    // The document has no banner id. The façade's own unit is not kept as a fallback; the id
    // becomes empty, so a document that supplies ids has to supply every one that is needed.
    EXPECT_EQ(facade->AdmobBannerId, "");
    ASSERT_TRUE(remote->GoogleAdmobAdsManager);
    EXPECT_TRUE(remote->GoogleAdmobAdsManager->activeSelf()) << "the AdMob host wakes";
}

TEST_F(FetchHandler, AdMobOffRemovesItsHostAndAppOpenOffRemovesTheLinkedObject) {
    Apply(With({{"EnableAds", true}, {"EnableAdmob", false}, {"Admob3Ids", true}}));
    EXPECT_FALSE(remote->GoogleAdmobAdsManager);
    // EnableAppOpenAD is absent, which counts as off, yet this object stays. With an empty
    // document, where EnableAds is off as well, both hosts are gone.
    EXPECT_TRUE(remote->AppOpenAdManager) << "only the AdMob host goes";
}

TEST_F(FetchHandler, AppOpenOffRemovesTheLinkedLifecycleObjectBeforeTheHostWakes) {
    // The linked object is made in the hook because it needs the built scene and has to be in
    // place when the handler runs. Only the link goes afterwards; the AdMob host remains and is
    // active.
    Apply(With({{"EnableAds", true}, {"EnableAdmob", true}, {"Admob3Ids", true}, {"EnableAppOpenAD", false}}), [this] {
        engine::SceneObject& linked = engine.scenes().ActiveScene().CreateObject("Linked");
        remote->googleAdMobManager = linked.AddComponent<GoogleAdMobManager>();
    });
    EXPECT_FALSE(remote->googleAdMobManager);
    ASSERT_TRUE(remote->GoogleAdmobAdsManager);
    EXPECT_TRUE(remote->GoogleAdmobAdsManager->activeSelf());
}

TEST_F(FetchHandler, TheDelayedEnableEventFiresOnlyWhenAdsAreAlreadyOn) {
    for (bool adsOn : {false, true}) {
        SCOPED_TRACE(adsOn);
        // Each pass gets a harness of its own, so the manager and switches of the pass with ads
        // off cannot carry over into the one with ads on.
        AdsHarness game;
        game.WriteConfig(With({{"EnableAds", adsOn}, {"Admob3Ids", true}}));
        game.OpenKits();
        game.BuildScene();
        int raised = 0;
        game.remote->delayToEnableAds = 1;
        game.remote->OnEnableDelayEvent.AddListener([&raised] { ++raised; });
        // Disabled until the outcome is known, the manager cannot start its delay while the
        // switches still hold their defaults. After it is enabled again, 1.2 seconds are enough
        // for the delay of 1 second to run out.
        game.remote->SetEnabled(false);
        ASSERT_TRUE(game.RunUntil([&game] { return game.Outcome() != nullptr; }));
        game.remote->SetEnabled(true);  // the delay starts now, with the fetch applied
        game.RunSeconds(1.2f);
        EXPECT_EQ(raised, adsOn ? 1 : 0);
    }
}

TEST_F(FetchHandler, GetAdsListReadsNumberedKeysInOrder) {
    WriteConfig(With({{"x(0)", "first"}, {"x(1)", "second"}, {"x(2)", "third"}}));
    OpenKits();
    BuildScene();
    ASSERT_TRUE(RunUntil(&RemoteConfigManager::Settled));
    // The number is a count and not the last index: 0 gives an empty list, and 2 reads x(0) and
    // x(1) but leaves out x(2). A key that is not there gives an empty string in its place, so the
    // list keeps the length asked for.
    EXPECT_EQ(remote->GetAdsList("x", 0), std::vector<std::string>{});
    EXPECT_EQ(remote->GetAdsList("x", 2), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(remote->GetAdsList("y", 1), std::vector<std::string>{""});
}

// Each level reloads the street; its managers give way to the first ones, and nothing is fetched again.
TEST_F(AdsFixture, AReloadedStreetKeepsTheFirstManagersAndFetchesOnce) {
    StartWith(OpenConfig());
    const RemoteConfigManager* first = RemoteConfigManager::instance();
    const AdManager* firstFacade = AdManager::instance();
    const AppLovinAndAdmobManager* firstPolicy = AppLovinAndAdmobManager::instance();
    // With the log emptied here, an outcome line found later can only come from the reload.
    capture.Clear();
    BuildScene();
    RunSeconds(1);
    EXPECT_EQ(RemoteConfigManager::instance(), first);
    EXPECT_EQ(AdManager::instance(), firstFacade);
    EXPECT_EQ(AppLovinAndAdmobManager::instance(), firstPolicy);
    // Building the scene again points this reference at the new scene's manager, and it turns
    // false once that manager is destroyed.
    EXPECT_FALSE(remote) << "the new scene's manager removed itself";
    EXPECT_EQ(Outcome(), nullptr) << "no second fetch";
    ASSERT_TRUE(firstFacade->Google_Ads_Manager);
    EXPECT_TRUE(firstFacade->Google_Ads_Manager->object().activeInHierarchy()) << "the lifecycle host rides along";
}

}  // namespace
}  // namespace game::test
