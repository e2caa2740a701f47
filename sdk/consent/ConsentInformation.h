#pragma once
// The user-consent component of the ad network: it updates the player's consent information
// (where the law asks for consent, whether a form is available), shows the consent form and the
// privacy-options form, and says whether ads may be requested.
//
// The answer lives in its own owner-only file in the data dir (consent.json), not in the
// preference store, so wiping the game's progress does not forget it; a later run can request
// ads before it has updated. Answers arrive on the main thread from the frame loop. In the window
// a consent form overlay (ConsentFormOverlay) asks the player; without one, the settings answer.
//
// One component is current at a time (a service locator); it plugs into the engine's frame loop
// and must be destroyed before that engine.
#include "engine/core/Engine.h"
#include "sdk/ads/DelayedCalls.h"
#include "sdk/consent/ConsentSettings.h"
#include "sdk/consent/ConsentTypes.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace sdk {

class ConsentInformation final : public engine::FrameSystem, public engine::Service<ConsentInformation> {
public:
    using Completion = std::function<void(const FormError* error)>;

    ConsentInformation(engine::Engine& engine, ConsentSettings settings, std::filesystem::path dataDir);
    ~ConsentInformation() override;
    ConsentInformation(const ConsentInformation&) = delete;
    ConsentInformation& operator=(const ConsentInformation&) = delete;

    // Current() is the component the game talks to: the one made for a frame loop, while it lives.
    // With none made this logs an error and gives one
    // that is not attached to a frame loop, so nothing it starts ever completes.
    static std::unique_ptr<ConsentInformation> MakeFallback();

    // Refreshes whether consent is required here; completes with a form error when it cannot.
    void Update(const ConsentRequestParameters& request, Completion onComplete);
    ConsentStatus GetConsentStatus() const { return status; }
    // True after an update found that the law asks for consent here.
    bool IsConsentFormAvailable() const { return formAvailable; }
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;
    // Consent was given (either answer) or is not needed.
    bool CanRequestAds() const { return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired; }
    // Whether requested ads may be personalised.
    bool PersonalizedAds() const { return personalized; }
    // Forgets the stored answer (a debug tool): the next update starts from scratch.
    void Reset();

    // ---- For the window's consent form ------------------------------------------------------
    // The window answers forms with the player's choice instead of the settings.
    void SetInteractive(bool canAsk) { interactive = canAsk; }
    bool IsFormShowing() const { return formCompletion != nullptr; }
    void AnswerForm(ConsentAnswer answer);

    void Step(engine::FramePhase phase) override;

private:
    friend class ConsentForm;

    ConsentInformation();  // the detached stand-in of Current()
    // Puts the form on screen until it is answered or dismissed.
    void ShowForm(Completion onDismissed);
    void Fail(Completion onComplete, int code, std::string message);
    void LoadStored();
    void Store() const;
    std::filesystem::path StateFile() const { return dataDir / "consent.json"; }

    engine::Engine* engine = nullptr;
    ConsentSettings settings;
    std::filesystem::path dataDir;
    DelayedCalls calls;
    bool interactive = false;

    ConsentStatus status = ConsentStatus::Unknown;
    bool personalized = false;
    bool updated = false;
    bool formAvailable = false;
    Completion formCompletion;  // set while a form is on screen
    int formsShown = 0;         // so a late settings answer never answers a newer form
    std::optional<Scope> installed;  // last: current from a whole kit until its own teardown
};

// The forms of the consent component (they act on ConsentInformation::Current()).
class ConsentForm {
public:
    // Shows the consent form when consent is required and not yet given; otherwise completes at
    // once. Completes when the form is dismissed, with a form error when it could not be shown.
    static void LoadAndShowConsentFormIfRequired(ConsentInformation::Completion onDismissed);
    // Lets the player change an earlier answer; an error when no privacy options apply here.
    static void ShowPrivacyOptionsForm(ConsentInformation::Completion onDismissed);
};

}  // namespace sdk
