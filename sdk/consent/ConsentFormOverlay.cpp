#include "sdk/consent/ConsentFormOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/PadNavigation.h"
#include "sdk/ads/OverlayWidgets.h"
#include "sdk/consent/ConsentInformation.h"

namespace sdk {
namespace {

using overlay::Box;

// The form is asked before anything else, above ads and loading screens.
constexpr int kSortingOrder = 20001;

void Answer(ConsentAnswer answer) { ConsentInformation::Current().AnswerForm(answer); }

}  // namespace

ConsentFormOverlay& ConsentFormOverlay::Install() {
    return overlay::OverlayRoot("ConsentFormOverlay", kSortingOrder).AddComponent<ConsentFormOverlay>();
}

void ConsentFormOverlay::OnCreate() {
    ConsentInformation::Current().SetInteractive(true);
    const OverlayStyle& style = OverlayStyle::Current();
    engine::SceneObject& dim = overlay::Panel(transform(), "ConsentForm", overlay::Fill(), style.dim);
    form = dim;
    engine::Transform& card = overlay::Card(dim.transform(), "Card", Box{.size = {1000, 700}}, style.card, style).transform();
    overlay::Label(card, "Title", Box{.position = {0, 230}, .size = {900, 100}}, engine::Text("your_privacy_choices"),
                   60, style.text, style.headingFont);
    overlay::Label(card, "Body", Box{.position = {0, 40}, .size = {880, 260}},
                   engine::Text("we_and_our_partners_use_data"), 36, style.text);
    engine::Button& consent =
        overlay::CaptionButton(card, "Consent", Box{.position = {-235, -220}, .size = {420, 120}},
                               engine::Text("consent"), style.primary, style, [] { Answer(ConsentAnswer::Consent); });
    overlay::CaptionButton(card, "DoNotConsent", Box{.position = {235, -220}, .size = {420, 120}},
                           engine::Text("do_not_consent"), style.secondary, style,
                           [] { Answer(ConsentAnswer::DoNotConsent); });
    overlay::CaptionButton(card, "Close", Box{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {90, 90}}, "X", style.closeButton, style,
                           [] { Answer(ConsentAnswer::Dismiss); });
    dim.AddComponent<engine::PadNavigation>().firstFocus = consent;
    dim.SetActive(false);
}

void ConsentFormOverlay::OnDestroy() {
    // At shutdown the consent component may be gone already.
    if (ConsentInformation::HasCurrent()) ConsentInformation::Current().SetInteractive(false);
}

void ConsentFormOverlay::Update() {
    if (form) form->SetActive(ConsentInformation::Current().IsFormShowing());
}

}  // namespace sdk
