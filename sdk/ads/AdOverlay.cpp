/*
 * Draws the ad network's state by polling it: each Update reads the showing ad and the banner list
 * and rewrites the widgets to match, so no ad events are needed. The card is built once, hidden,
 * and only switched on and off. Banner strips form a pool that grows on demand and is handed out
 * afresh every frame, so a strip does not belong to one banner. Presses go the other way, from
 * button callbacks into the network or the banner view.
 */
#include "sdk/ads/AdOverlay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/OverlayWidgets.h"

#include <fmt/format.h>

#include <algorithm>

namespace sdk {
namespace {

using overlay::Box;

// Above the loading screens, which sit above the game.
constexpr int kSortingOrder = 20000;
// Banner sizes are in device points; a phone is about 360 points across 1080 canvas units.
constexpr float kUnitsPerPoint = 3.0f;

// Anchor (and pivot) of a banner strip for a screen position.
engine::Vector2 AnchorFor(AdPosition position) {
    // The y axis runs from 0 at the bottom to 1 at the top. Using the same point as anchor and
    // pivot keeps a strip flush with its screen edge: {1, 1} pins its top right corner to that of
    // the screen.
    switch (position) {
        case AdPosition::Top: return {0.5f, 1};
        case AdPosition::Bottom: return {0.5f, 0};
        case AdPosition::TopLeft: return {0, 1};
        case AdPosition::TopRight: return {1, 1};
        case AdPosition::BottomLeft: return {0, 0};
        case AdPosition::BottomRight: return {1, 0};
        case AdPosition::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

}  // namespace

AdOverlay& AdOverlay::Install() { return overlay::OverlayRoot("AdOverlay", kSortingOrder).AddComponent<AdOverlay>(); }

void AdOverlay::OnCreate() {
    AdNetwork::Current().SetInteractive(true);
    BuildCard();
}

// Asking HasCurrent first matters because Current() with no network would log an error and hand
// out a detached fallback.
void AdOverlay::OnDestroy() {
    // At shutdown the network may be gone already.
    if (AdNetwork::HasCurrent()) AdNetwork::Current().SetInteractive(false);
}

// The labels start empty because SyncCard fills them for each ad. Everything hangs under the
// dimming panel, so switching that one object shows or hides the whole card.
void AdOverlay::BuildCard() {
    const OverlayStyle& style = OverlayStyle::Current();
    engine::SceneObject& dim = overlay::Panel(transform(), "AdCard", overlay::Fill(), style.dim);
    card = dim;
    engine::SceneObject& body = overlay::Card(dim.transform(), "Card", Box{.size = {1000, 640}}, style.card, style);
    auto& clickable = overlay::CaptionButton(body.transform(), "Creative", Box{.position = {0, -20}, .size = {920, 420}},
                                             "", style.inset, style, [] { AdNetwork::Current().ClickShowingAd(); });
    engine::Transform& creative = clickable.transform();
    title = overlay::Label(creative, "Title", Box{.position = {0, 80}, .size = {880, 120}}, "", 64, style.text,
                           style.headingFont);
    detail = overlay::Label(creative, "Detail", Box{.position = {0, -70}, .size = {880, 160}}, "", 36, style.text);
    overlay::Label(body.transform(), "Badge", Box{{0, 1}, {0, 1}, {0, 1}, {30, -20}, {300, 60}}, "Ad", 36, style.accent,
                   style.headingFont)
        .alignment = engine::TextAlignment::MiddleLeft;
    // The close button is a child of the card body, beside the creative and not inside it, so the
    // two keep separate actions: one ends the ad, the other only reports a click.
    close = overlay::CaptionButton(body.transform(), "Close", Box{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {90, 90}}, "X",
                                   style.closeButton, style, [] { AdNetwork::Current().CloseShowingAd(); })
                .object();
    dim.SetActive(false);
}

void AdOverlay::Update() {
    SyncCard();
    SyncBanners();
}

void AdOverlay::SyncCard() {
    const AdNetwork& network = AdNetwork::Current();
    const FullScreenAd* ad = network.ShowingAd();
    if (!card) return;
    // The card is switched before the early return, so it also disappears on the first sync after
    // the ad has gone.
    card->SetActive(ad != nullptr);
    if (!ad) return;
    if (title) title->text = (AdNetwork::IsTestUnit(ad->adUnitId()) ? "Test " : "") + ad->formatName() + " ad";
    // A rewarded ad may be left early, giving up the reward; any other ad is closable once watched.
    const bool watched = network.ShowingAdWatched();
    // With a watch time of 2 seconds, an ad without a reward has no close button for its first 2
    // seconds, while a rewarded one has it from the start.
    if (close) close->SetActive(ad->IsRewarded() || watched);
    if (!detail) return;
    if (!ad->IsRewarded())
        detail->text = watched ? "A simulated ad. Tap it to click it, or close it." : "A simulated ad. You can close it in a moment.";
    else if (watched) detail->text = "Reward earned. Close the ad to go on.";
    else detail->text = "Watch to the end to earn the reward, or close it and go without.";
}

// Visible banners take strips in list order without gaps. If the first and third of three banners
// are visible, they get strips 0 and 1, and used ends at 2.
void AdOverlay::SyncBanners() {
    std::size_t used = 0;
    for (BannerView* banner : AdNetwork::Current().Banners()) {
        if (!banner->IsVisible()) continue;
        // This reference holds only until the next StripAt call, which may grow the vector and
        // move its elements.
        Strip& strip = StripAt(used++);
        strip.banner = banner;
        if (!strip.object) continue;
        strip.object->SetActive(true);
        if (auto* rect = strip.object->GetComponent<engine::UIRect>()) {
            const engine::Vector2 anchor = AnchorFor(banner->position());
            rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
            // A 320 x 50 banner becomes 960 x 150 canvas units.
            rect->sizeDelta = engine::Vector2(banner->size().width, banner->size().height) * kUnitsPerPoint;
        }
        if (strip.caption)
            strip.caption->text = fmt::format("{}ad {} x {}", AdNetwork::IsTestUnit(banner->adUnitId()) ? "Test " : "",
                                              banner->size().width, banner->size().height);
    }
    // Strips left over from a busier frame are hidden and kept for reuse. Clearing the banner
    // makes ClickStrip ignore them.
    for (std::size_t i = used; i < strips.size(); ++i) {
        strips[i].banner = nullptr;
        if (strips[i].object) strips[i].object->SetActive(false);
    }
}

// Makes strips until the index exists. The button captures its strip's index and not its address,
// since the vector may move its elements; the banner is looked up at the click, so the button
// serves whichever banner the strip shows then.
AdOverlay::Strip& AdOverlay::StripAt(std::size_t index) {
    while (strips.size() <= index) {
        const std::size_t made = strips.size();
        const OverlayStyle& style = OverlayStyle::Current();
        engine::Button& button = overlay::CaptionButton(transform(), "Banner", Box{}, "", style.banner, style,
                                                        [this, made] { ClickStrip(made); });
        engine::SceneObject& object = button.object();
        // Banners sit under the card, so an ad on screen covers them.
        object.transform().SetAsFirstSibling();
        strips.push_back({object, object.GetComponentInChildren<engine::TextLabel>(true)});
    }
    return strips[index];
}

void AdOverlay::ClickStrip(std::size_t index) {
    if (index >= strips.size() || !strips[index].banner) return;
    // The view may have been destroyed since this frame's sync.
    const auto& live = AdNetwork::Current().Banners();
    // Only addresses are compared before the match is found, so a pointer no longer in the list is
    // never followed and the click is dropped.
    if (std::find(live.begin(), live.end(), strips[index].banner) != live.end()) strips[index].banner->Click();
}

}  // namespace sdk
