#pragma once
// How the kits' own screens (the ad card, the banner strips, the consent form) look, handed to
// them by the game as a data asset: the rounded skins of its panels and buttons, its palette and
// the face of headings and captions. Without the asset they draw plain rectangles in these
// defaults, so a kit works in any game.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Sprite.h"
#include "engine/ui/TextLabel.h"

namespace sdk {

class OverlayStyle final : public engine::DataAsset {
public:
    // The resource path the kits look for.
    static constexpr const char* kPath = "UI/OverlayStyle";

    // Nine-sliced skins; each border (sprite pixels) covers its skin's rounded corners.
    engine::Ref<engine::Sprite> panel;
    float panelBorder = 0;
    engine::Ref<engine::Sprite> button;
    float buttonBorder = 0;
    float buttonLip = 0;  // the button skin's darker bottom edge: captions sit on the face above it
    engine::TextFont headingFont = engine::TextFont::Body;

    engine::Color dim{0, 0, 0, 0.7f};             // over the game behind a card
    engine::Color card{0.96f, 0.96f, 0.98f, 1};   // the card itself
    engine::Color inset{0.88f, 0.92f, 1, 1};      // a box inside the card (the ad's creative)
    engine::Color text{0.12f, 0.12f, 0.16f, 1};   // words on the card
    engine::Color accent{0.16f, 0.45f, 0.85f, 1}; // the "Ad" badge
    engine::Color primary{0.16f, 0.45f, 0.85f, 1};    // the button a player is expected to press
    engine::Color secondary{0.45f, 0.47f, 0.52f, 1};  // the other choice
    engine::Color closeButton{0.12f, 0.12f, 0.16f, 1};
    engine::Color caption{1, 1, 1, 1};            // words on a button
    engine::Color banner{0.16f, 0.45f, 0.85f, 0.95f};

    // The game's style when it ships one, else the defaults above.
    static const OverlayStyle& Current();
};

// Registers the asset type so the game's style file can be read.
void RegisterOverlayStyle();

}  // namespace sdk
