/*
 * Chains the consent steps through callbacks: update the consent information, show a form if one
 * is available, then load the next scene. Each branch has to load that scene itself, because
 * nothing else here moves the game on. Errors are logged and do not stop the chain.
 */
#include "game/ads/UMPManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/ads/AdsSettings.h"
#include "sdk/consent/ConsentInformation.h"

namespace game {
namespace {

void LoadNextScene() { engine::Engine::Current().scenes().LoadScene(UMPManager::kNextScene); }

}  // namespace

UMPManager::UMPManager() : testDeviceIds(ReadAdsSettings().testDeviceIds) {}

void UMPManager::Start() {
    // A run without the consent kit (a tool, a test of the menus) goes straight on.
    if (!sdk::ConsentInformation::HasCurrent()) {
        LoadNextScene();
        return;
    }
    sdk::ConsentInformation::Current().Update(
        ConsentRequest(testDeviceIds), [self = engine::Ref<UMPManager>(this)](const sdk::FormError* error) {
            // The error comes first, so the form's availability is looked up only after a
            // successful update.
            if (error) {
                engine::Log::Error("Consent info update error: {}", error->message);
                LoadNextScene();
                return;
            }
            if (!sdk::ConsentInformation::Current().IsConsentFormAvailable()) {
                engine::Log::Info("Consent form not required. Proceeding...");
                LoadNextScene();
                return;
            }
            // The component may be gone by the time the update answers; the form is then skipped,
            // but the next scene still loads.
            if (self) self->ShowFormIfRequired();
            else LoadNextScene();
        });
}

void UMPManager::ShowFormIfRequired() {
    // Captures nothing, so the callback works even if this component is destroyed while the form
    // is open.
    sdk::ConsentForm::LoadAndShowConsentFormIfRequired([](const sdk::FormError* error) {
        if (error) engine::Log::Error("Consent form error: {}", error->message);
        else engine::Log::Info("Consent form shown and handled.");
        // The answer only picks the log line; the scene loads either way.
        if (sdk::ConsentInformation::Current().CanRequestAds())
            engine::Log::Info("User consented to personalized or non-personalized ads.");
        else
            engine::Log::Warning("Cannot request ads due to missing consent.");
        LoadNextScene();
    });
}

void UMPManager::Reflect() {
    engine::Reflect<UMPManager>("UMPManager").Field("testDeviceIds", &UMPManager::testDeviceIds);
}

}  // namespace game
