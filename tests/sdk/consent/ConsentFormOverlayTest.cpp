/*
 * Shows the consent form through its overlay and taps each of its buttons in turn, checking that
 * the tap alone completes the form and sets the consent state that ads depend on.
 */
#include "sdk/consent/ConsentFormOverlay.h"

#include "engine/core/Engine.h"
#include "sdk/consent/ConsentInformation.h"
#include "tests/engine/data/TempDir.h"
#include "tests/sdk/OverlayTapping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace sdk {
namespace {

TEST(ConsentFormOverlay, ThePlayersTapAnswersTheForm) {
    struct Case { const char* button; ConsentStatus status; bool canRequestAds; bool personalized; };
    for (auto c : {Case{"Consent", ConsentStatus::Obtained, true, true},
                   {"DoNotConsent", ConsentStatus::Obtained, true, false},
                   {"Close", ConsentStatus::Required, false, false}}) {
        // Each case gets its own engine and data directory, so an answer stored by one button
        // cannot decide the next case.
        engine::Engine engine;
        test::OverlayTapping tapping(engine);
        engine::test::TempDir dataDir;
        ConsentInformation consent(engine, ConsentSettings{}, dataDir.Path());
        ConsentFormOverlay::Install();

        ConsentRequestParameters request;
        // Makes consent required wherever the test runs; otherwise there would be no form to tap.
        request.consentDebugSettings.debugGeography = DebugGeography::EEA;
        consent.Update(request, [](const FormError*) {});
        engine.RunFrames(30);
        std::optional<bool> dismissedWithoutError;
        ConsentForm::LoadAndShowConsentFormIfRequired([&](const FormError* error) { dismissedWithoutError = !error; });
        engine.RunFrames(5 * 60);  // the settings would have answered long ago
        // Tests that the optional is still empty, meaning the callback has not run, rather than
        // that it holds false.
        EXPECT_FALSE(dismissedWithoutError) << c.button;

        ASSERT_TRUE(tapping.Tap(std::string("ConsentFormOverlay/ConsentForm/Card/") + c.button)) << c.button;
        // An empty optional does not equal true, so this fails both on an error and on a callback
        // that never came.
        EXPECT_EQ(dismissedWithoutError, true) << c.button;
        EXPECT_EQ(consent.GetConsentStatus(), c.status) << c.button;
        EXPECT_EQ(consent.CanRequestAds(), c.canRequestAds) << c.button;
        EXPECT_EQ(consent.PersonalizedAds(), c.personalized) << c.button;
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        EXPECT_EQ(tapping.Visible("ConsentFormOverlay/ConsentForm/Card/Consent"), nullptr) << c.button;
    }
}

}  // namespace
}  // namespace sdk
