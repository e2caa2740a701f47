#pragma once
// The lifecycle manager's side of the consent component: gathering consent (refresh the
// consent information, then show the form where the law asks for it), whether ads may be
// requested, and the privacy-options form.
#include "sdk/consent/ConsentTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class ConsentController {
public:
    using Completion = std::function<void(const sdk::FormError* error)>;

    explicit ConsentController(std::vector<std::string> testDevices) : testDeviceIds(std::move(testDevices)) {}

    bool CanRequestAds() const;
    sdk::ConsentStatus Status() const;
    // Completes when consent is known, or with the error that stopped it.
    void GatherConsent(Completion onComplete) const;
    void ShowPrivacyOptionsForm(Completion onComplete) const;

private:
    std::vector<std::string> testDeviceIds;
};

// "Unknown", "Required", "NotRequired", "Obtained".
std::string ConsentStatusName(sdk::ConsentStatus status);

}  // namespace game
