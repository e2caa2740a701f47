#pragma once
// Small builders for the kits' own screens (the ad card, the banner strips, the consent form),
// made in code: a kit's screen is part of the kit. Their look (skins, palette, face) is the
// game's, from OverlayStyle.
#include "engine/core/EventSlot.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLabel.h"
#include "sdk/ads/OverlayStyle.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace sdk::overlay {

// Where an element sits in its parent: anchors, pivot, position from the anchors, size, in
// canvas units (a 1920 x 1080 reference, matched by the screen's shorter side: a card at most
// 1040 units wide fits every screen).
struct Box {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
};
// The whole of the parent.
inline Box Fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }

inline constexpr engine::Vector2 kReferenceResolution{1920, 1080};

// A persistent root with a canvas drawn at `sortingOrder`, above the game's canvases.
engine::SceneObject& OverlayRoot(const std::string& name, int sortingOrder);
// A solid rectangle; it takes touches, so what is under it cannot be pressed.
engine::SceneObject& Panel(engine::Transform& parent, const std::string& name, const Box& box, engine::Color color);
// A panel in the style's rounded panel skin (solid without one).
engine::SceneObject& Card(engine::Transform& parent, const std::string& name, const Box& box, engine::Color color,
                          const OverlayStyle& style);
// Text that lets touches through to what is under it.
engine::TextLabel& Label(engine::Transform& parent, const std::string& name, const Box& box, const std::string& text,
                         float fontSize, engine::Color color, engine::TextFont font = engine::TextFont::Body);
// A button in the style's button skin, its caption on the face above the skin's lip, that calls
// `onClick` when tapped.
engine::Button& CaptionButton(engine::Transform& parent, const std::string& name, const Box& box,
                              const std::string& caption, engine::Color color, const OverlayStyle& style,
                              std::function<void()> onClick);

}  // namespace sdk::overlay
