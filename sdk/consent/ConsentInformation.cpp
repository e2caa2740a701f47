/*
 * Holds the player's consent state and answers requests about it through queued calls that Step
 * runs in the frame loop. Update decides whether a form is available and what status follows; the
 * two ConsentForm functions check that result and, after the latency, call ShowForm; AnswerForm
 * records the choice and calls the waiting completion. Status and personalisation are stored in a
 * file and read back at construction, but updated and formAvailable are not, so a new run has to
 * call Update first.
 */
#include "sdk/consent/ConsentInformation.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/PrivateFileWriter.h"

namespace sdk {
namespace {

constexpr int kNetworkError = 2;
constexpr int kInvalidOperation = 3;

// What the state file keeps between runs.
struct StoredConsent {
    std::string status = "unknown";
    bool personalized = false;
};
CURBSIDE_RECORD(StoredConsent, status, personalized);

// One table serves both directions, so a name written by Store is read back as the same status.
constexpr std::pair<ConsentStatus, const char*> kStatusNames[] = {
    {ConsentStatus::Unknown, "unknown"},
    {ConsentStatus::Required, "required"},
    {ConsentStatus::NotRequired, "notRequired"},
    {ConsentStatus::Obtained, "obtained"},
};

const char* StatusName(ConsentStatus status) {
    for (auto [value, name] : kStatusNames)
        if (value == status) return name;
    return "unknown";
}

ConsentStatus StatusNamed(const std::string& text) {
    for (auto [value, name] : kStatusNames)
        if (text == name) return value;
    // Unfamiliar text counts as no answer yet, so the player can be asked again.
    return ConsentStatus::Unknown;
}

ConsentAnswer SettingsAnswer(const std::string& text) {
    if (text == "consent") return ConsentAnswer::Consent;
    if (text == "doNotConsent") return ConsentAnswer::DoNotConsent;
    if (text != "dismiss")
        engine::Log::Warning("Consent settings: answer '{}' is not consent, doNotConsent or dismiss; dismissing", text);
    return ConsentAnswer::Dismiss;
}

}  // namespace

ConsentInformation::ConsentInformation(engine::Engine& owner, ConsentSettings given, std::filesystem::path storeDir)
    : engine(&owner), settings(std::move(given)), dataDir(std::move(storeDir)) {
    owner.AddSystem(engine::FramePhase::Input, *this);
    installed.emplace(*this);
    LoadStored();
}

ConsentInformation::ConsentInformation() = default;

ConsentInformation::~ConsentInformation() {
    if (engine) engine->RemoveSystem(*this);
}

// This component is not added to an engine, so the frame loop does not step it and queued
// completions stay queued.
std::unique_ptr<ConsentInformation> ConsentInformation::MakeFallback() {
    engine::Log::Error("The consent component is not set up; its requests will not complete");
    return std::unique_ptr<ConsentInformation>(new ConsentInformation());
}

void ConsentInformation::Update(const ConsentRequestParameters& request, Completion onComplete) {
    calls.After(settings.latencySeconds, [this, request, onComplete = std::move(onComplete)] {
        if (settings.offline) {
            // A failure leaves the earlier state alone and goes through the queue again, so it
            // arrives one run later than a success would.
            Fail(onComplete, kNetworkError, "Consent information update failed: the device is offline.");
            return;
        }
        const DebugGeography geography = request.consentDebugSettings.debugGeography;
        // With the debug geography Disabled the settings decide, so region "EEA" gives true; any
        // other debug value overrides the region, and then only DebugGeography::EEA gives true.
        const bool inEea = geography == DebugGeography::Disabled ? settings.region == "EEA" : geography == DebugGeography::EEA;
        updated = true;
        // A child gets no form and no personalised ads; elsewhere the law asks for nothing.
        formAvailable = inEea && !request.tagForUnderAgeOfConsent;
        if (!formAvailable) {
            status = ConsentStatus::NotRequired;
            personalized = !inEea;
        } else if (status != ConsentStatus::Obtained) {
            // An Obtained status is kept, so a player who answered in an earlier run is not asked
            // again.
            status = ConsentStatus::Required;
        }
        Store();
        onComplete(nullptr);
    });
}

PrivacyOptionsRequirementStatus ConsentInformation::GetPrivacyOptionsRequirementStatus() const {
    if (!updated) return PrivacyOptionsRequirementStatus::Unknown;
    return formAvailable ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
}

void ConsentInformation::Reset() {
    status = ConsentStatus::Unknown;
    personalized = false;
    updated = false;
    formAvailable = false;
    std::error_code ignored;
    // The file goes too, or the next run would load the old answer; a missing file does not throw
    // here.
    std::filesystem::remove(StateFile(), ignored);
}

void ConsentInformation::Fail(Completion onComplete, int code, std::string message) {
    // The lambda owns the error and passes its address, so the receiver must copy what it wants to
    // keep.
    calls.After(0, [onComplete = std::move(onComplete), error = FormError{code, std::move(message)}] { onComplete(&error); });
}

void ConsentInformation::ShowForm(Completion onDismissed) {
    if (IsFormShowing()) {
        Fail(std::move(onDismissed), kInvalidOperation, "A consent form is already showing.");
        return;
    }
    if (settings.offline) {
        Fail(std::move(onDismissed), kNetworkError, "The consent form could not be loaded: the device is offline.");
        return;
    }
    formCompletion = std::move(onDismissed);
    // Numbers this showing. If form 1 is answered early and form 2 opens before the first timer
    // ends, that timer finds formsShown at 2 and leaves the new form alone.
    const int form = ++formsShown;
    if (!interactive) {
        calls.After(settings.formSeconds, [this, form] {
            if (form == formsShown && IsFormShowing()) AnswerForm(SettingsAnswer(settings.answer));
        });
    }
}

void ConsentInformation::AnswerForm(ConsentAnswer answer) {
    if (!IsFormShowing()) return;
    // Closing the form without an answer leaves consent as it was.
    if (answer != ConsentAnswer::Dismiss) {
        status = ConsentStatus::Obtained;
        personalized = answer == ConsentAnswer::Consent;
        Store();
    }
    // Taken out and cleared before the call, because the callback may show another form and its
    // completion must not be wiped afterwards.
    Completion done = std::move(formCompletion);
    formCompletion = nullptr;
    done(nullptr);
}

void ConsentInformation::LoadStored() {
    std::string text;
    std::string whyNot;
    if (!engine::PrivateFileWriter::Current().Read(StateFile(), text, whyNot)) return;
    const StoredConsent stored = engine::FromJson(text, StoredConsent{}, "the stored consent");
    status = StatusNamed(stored.status);
    personalized = stored.personalized;
}

void ConsentInformation::Store() const {
    if (!engine::EnsurePrivateDir(dataDir)) return;
    engine::PrivateFileWriter::Current().Write(StateFile(),
                                               engine::ToJson(StoredConsent{StatusName(status), personalized}));
}

void ConsentInformation::Step(engine::FramePhase) { calls.RunDue(); }

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentInformation::Completion onDismissed) {
    ConsentInformation& consent = ConsentInformation::Current();
    if (!consent.updated) {
        consent.Fail(std::move(onDismissed), kInvalidOperation, "The consent information has not been updated.");
        return;
    }
    // There is nothing to ask, but the completion still goes through the queue, so it does not run
    // inside the caller's own call.
    if (consent.status != ConsentStatus::Required) {
        consent.calls.After(0, [onDismissed = std::move(onDismissed)] { onDismissed(nullptr); });
        return;
    }
    consent.calls.After(consent.settings.latencySeconds,
                        [&consent, onDismissed = std::move(onDismissed)]() mutable { consent.ShowForm(std::move(onDismissed)); });
}

void ConsentForm::ShowPrivacyOptionsForm(ConsentInformation::Completion onDismissed) {
    ConsentInformation& consent = ConsentInformation::Current();
    // Looks at the requirement, not at the status, so a player whose consent is Obtained can open
    // the form again and change it.
    if (consent.GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required) {
        consent.Fail(std::move(onDismissed), kInvalidOperation, "The privacy options form is not required.");
        return;
    }
    consent.calls.After(consent.settings.latencySeconds,
                        [&consent, onDismissed = std::move(onDismissed)]() mutable { consent.ShowForm(std::move(onDismissed)); });
}

}  // namespace sdk
