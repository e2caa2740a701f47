/*
 * Draws the consent form and passes the player's answer on. OnCreate builds the whole card once
 * and leaves it hidden; Update then matches its visibility to what ConsentInformation says. The
 * buttons only report an answer, and the card goes away when the component stops showing the form.
 */
#include "sdk/consent/ConsentFormOverlay.h"

#include "engine/core/SceneObject.h"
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
    overlay::Label(card, "Title", Box{.position = {0, 230}, .size = {900, 100}}, "Your privacy choices", 60, style.text,
                   style.headingFont);
    overlay::Label(card, "Body", Box{.position = {0, 40}, .size = {880, 260}},
                   "We and our partners use data from this device to show you ads, personalised to you if you "
                   "consent. You can change your choice at any time in the settings.",
                   36, style.text);
    // The two choices mirror each other about the card's middle: 420 wide at -235 and 235, they
    // span -445 to -25 and 25 to 445, which leaves a gap of 50.
    overlay::CaptionButton(card, "Consent", Box{.position = {-235, -220}, .size = {420, 120}}, "Consent", style.primary,
                           style, [] { Answer(ConsentAnswer::Consent); });
    overlay::CaptionButton(card, "DoNotConsent", Box{.position = {235, -220}, .size = {420, 120}}, "Do not consent",
                           style.secondary, style, [] { Answer(ConsentAnswer::DoNotConsent); });
    // Anchor and pivot are both the top right corner, so the button's own corner sits 20 units in
    // from the card's top and right edges.
    overlay::CaptionButton(card, "Close", Box{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {90, 90}}, "X", style.closeButton, style,
                           [] { Answer(ConsentAnswer::Dismiss); });
    // Only the child is switched off; this component's own object stays active, so Update keeps
    // running and can bring the form back.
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
