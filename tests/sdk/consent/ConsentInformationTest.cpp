/*
 * Exercises consent from the update request through the form to the stored answer, without any
 * overlay. Tests set up the settings, and the fixture builds the consent object from them on first
 * use. Dropping that object and asking for it again stands for a new run of the game, since the
 * data directory outlives it. Asynchronous calls report into an optional outcome, and frames are
 * run until it is filled.
 */
#include "sdk/consent/ConsentInformation.h"

#include "engine/core/Engine.h"
#include "engine/data/PrivateFileWriter.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <string>

namespace sdk {
namespace {

class ConsentFixture : public ::testing::Test {
protected:
    // Built on first use so that a test can change the settings beforehand. The reference is good
    // only until Restart.
    ConsentInformation& Consent() {
        if (!consent) consent = std::make_unique<ConsentInformation>(engine, settings, dataDir.Path());
        return *consent;
    }
    // Only drops the object; the next Consent() builds another from the current settings and the
    // same directory, so a stored answer carries over.
    void Restart() { consent.reset(); }

    // The outcome of one operation: nothing while it runs, then the error message or "".
    using Outcome = std::optional<std::string>;
    // The callback keeps a reference, so the outcome must outlive the operation.
    ConsentInformation::Completion Record(Outcome& outcome) {
        return [&outcome](const FormError* error) { outcome = error ? error->message : ""; };
    }
    // Stops at the first frame that fills the outcome. On a timeout it returns an empty optional,
    // which equals no string, not even "", so the caller's comparison fails.
    Outcome RunUntilDone(Outcome& outcome, int frames = 120) {
        for (int i = 0; i < frames && !outcome; ++i) engine.Frame(engine::Engine::kHeadlessFrameTime);
        return outcome;
    }
    Outcome Update(DebugGeography geography, bool underAge = false) {
        ConsentRequestParameters request;
        request.tagForUnderAgeOfConsent = underAge;
        request.consentDebugSettings.debugGeography = geography;
        request.consentDebugSettings.testDeviceHashedIds = {"0123456789ABCDEF0123456789ABCDEF"};
        Outcome outcome;
        Consent().Update(request, Record(outcome));
        return RunUntilDone(outcome);
    }
    Outcome ShowFormIfRequired() {
        // The form functions are static and take no consent object, so one has to exist before
        // they are called.
        Consent();
        Outcome outcome;
        ConsentForm::LoadAndShowConsentFormIfRequired(Record(outcome));
        return RunUntilDone(outcome);
    }

    engine::Engine engine;
    engine::test::TempDir dataDir;
    ConsentSettings settings;
    // Declared last so that it is destroyed first, while the engine and the data directory it was
    // given still exist.
    std::unique_ptr<ConsentInformation> consent;
};

TEST_F(ConsentFixture, UpdateDecidesWhetherConsentIsRequired) {
    struct Case { DebugGeography geography; const char* region; bool underAge; ConsentStatus status; bool form; bool personalized; };
    // The debug geography wins over the region: EEA with region "Other" requires consent, and
    // NotEEA with region "EEA" does not. Disabled leaves it to the region. The under-age row needs
    // no consent and allows ads, yet never personalized ones.
    for (auto c : {Case{DebugGeography::EEA, "Other", false, ConsentStatus::Required, true, false},
                   {DebugGeography::Disabled, "EEA", false, ConsentStatus::Required, true, false},
                   {DebugGeography::Disabled, "Other", false, ConsentStatus::NotRequired, false, true},
                   {DebugGeography::NotEEA, "EEA", false, ConsentStatus::NotRequired, false, true},
                   {DebugGeography::EEA, "Other", true, ConsentStatus::NotRequired, false, false}}) {
        Restart();
        settings.region = c.region;
        // The cases share one data directory, so what an earlier case stored is cleared before the
        // status is expected to be Unknown.
        Consent().Reset();
        EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Unknown);
        EXPECT_EQ(Update(c.geography, c.underAge), "");
        EXPECT_EQ(Consent().GetConsentStatus(), c.status) << c.region << " " << c.underAge;
        EXPECT_EQ(Consent().IsConsentFormAvailable(), c.form) << c.region;
        EXPECT_EQ(Consent().CanRequestAds(), c.status == ConsentStatus::NotRequired) << c.region;
        EXPECT_EQ(Consent().PersonalizedAds(), c.personalized) << c.region;
    }
}

TEST_F(ConsentFixture, OfflineUpdateFailsWithAFormErrorAndChangesNothing) {
    settings.offline = true;
    EXPECT_EQ(Update(DebugGeography::EEA), "Consent information update failed: the device is offline.");
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Unknown);
    EXPECT_FALSE(Consent().CanRequestAds());
    EXPECT_FALSE(Consent().IsConsentFormAvailable());
}

TEST_F(ConsentFixture, EitherAnswerAllowsAdsButClosingTheFormDoesNot) {
    struct Case { const char* answer; ConsentStatus status; bool canRequest; bool personalized; };
    for (auto c : {Case{"consent", ConsentStatus::Obtained, true, true},
                   {"doNotConsent", ConsentStatus::Obtained, true, false},
                   {"dismiss", ConsentStatus::Required, false, false}}) {
        // Set before Restart, so that the object built next starts with this case's answer.
        settings.answer = c.answer;
        Restart();
        Consent().Reset();
        ASSERT_EQ(Update(DebugGeography::EEA), "");
        EXPECT_EQ(ShowFormIfRequired(), "") << c.answer;
        EXPECT_FALSE(Consent().IsFormShowing());
        EXPECT_EQ(Consent().GetConsentStatus(), c.status) << c.answer;
        EXPECT_EQ(Consent().CanRequestAds(), c.canRequest) << c.answer;
        EXPECT_EQ(Consent().PersonalizedAds(), c.personalized) << c.answer;
    }
}

TEST_F(ConsentFixture, WindowFormWaitsForThePlayersAnswer) {
    // Keeps the form open for AnswerForm; in the other tests the configured answer closes it
    // without a player.
    Consent().SetInteractive(true);
    ASSERT_EQ(Update(DebugGeography::EEA), "");
    Outcome outcome;
    ConsentForm::LoadAndShowConsentFormIfRequired(Record(outcome));
    engine.RunFrames(300);
    EXPECT_FALSE(outcome);
    ASSERT_TRUE(Consent().IsFormShowing());

    Consent().AnswerForm(ConsentAnswer::DoNotConsent);
    // No frame runs in between: AnswerForm calls the completion itself.
    EXPECT_EQ(outcome, "");
    EXPECT_TRUE(Consent().CanRequestAds());
    EXPECT_FALSE(Consent().PersonalizedAds());
}

TEST_F(ConsentFixture, AnswerIsKeptInItsOwnPrivateFileAcrossRuns) {
    ASSERT_EQ(Update(DebugGeography::EEA), "");
    ASSERT_EQ(ShowFormIfRequired(), "");
    // The answer may still be waiting to be written, so it is flushed before the file is examined.
    engine::PrivateFileWriter::Current().Flush();
    struct stat info {};
    ASSERT_EQ(stat((dataDir.Path() / "consent.json").c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions; 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Restart();
    EXPECT_TRUE(Consent().CanRequestAds()) << "ads may be requested before this run's update";
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Obtained);
    ASSERT_EQ(Update(DebugGeography::EEA), "");
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Obtained);
    settings.answer = "dismiss";  // a form would now take consent away; none is shown
    EXPECT_EQ(ShowFormIfRequired(), "");
    EXPECT_TRUE(Consent().PersonalizedAds());
}

TEST_F(ConsentFixture, PrivacyOptionsChangeAnEarlierAnswerWhereTheyApply) {
    Consent();
    Outcome outcome;
    ConsentForm::ShowPrivacyOptionsForm(Record(outcome));
    EXPECT_EQ(RunUntilDone(outcome), "The privacy options form is not required.");

    ASSERT_EQ(Update(DebugGeography::EEA), "");
    EXPECT_EQ(Consent().GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Required);
    ASSERT_EQ(ShowFormIfRequired(), "");
    settings.answer = "doNotConsent";
    // The new object takes the changed answer from the settings but still knows the earlier
    // consent, so the refusal checked below can only come from the privacy options form.
    Restart();
    ASSERT_EQ(Update(DebugGeography::EEA), "");
    // Still holds the error from the first attempt; without the reset RunUntilDone would return
    // that at once.
    outcome.reset();
    ConsentForm::ShowPrivacyOptionsForm(Record(outcome));
    EXPECT_EQ(RunUntilDone(outcome), "");
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Obtained);
    EXPECT_FALSE(Consent().PersonalizedAds());
}

TEST_F(ConsentFixture, FormBeforeAnUpdateIsAnError) {
    EXPECT_EQ(ShowFormIfRequired(), "The consent information has not been updated.");
}

}  // namespace
}  // namespace sdk
