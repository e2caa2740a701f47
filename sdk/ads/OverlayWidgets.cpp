/*
 * Builds the kits' screens from scene objects in code. Element creates a child and places it by
 * its Box; Panel adds a coloured image to that, and Card and CaptionButton start from a Panel and
 * apply the style's sprite to its image. OverlayRoot makes the canvas that such a tree hangs from.
 */
#include "sdk/ads/OverlayWidgets.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"

namespace sdk::overlay {
namespace {

engine::SceneObject& Element(engine::Transform& parent, const std::string& name, const Box& box) {
    engine::SceneObject& object = parent.object().scene().CreateObject(name, &parent);
    engine::UIRect& rect = object.AddComponent<engine::UIRect>();
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.pivot = box.pivot;
    rect.anchoredPosition = box.position;
    rect.sizeDelta = box.size;
    return object;
}

// Without a sprite the image stays as Panel left it, a plain rectangle in its colour, and the
// border is ignored.
void Skin(engine::Image& image, const engine::Ref<engine::Sprite>& sprite, float border) {
    if (!sprite) return;
    image.sprite = sprite;
    image.imageType = engine::Image::Type::Sliced;
    image.border = border;
}

}  // namespace

engine::SceneObject& OverlayRoot(const std::string& name, int sortingOrder) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    engine::SceneObject& root = scenes.PersistentScene().CreateObject(name);
    engine::Canvas& canvas = root.AddComponent<engine::Canvas>();
    canvas.referenceResolution = kReferenceResolution;
    // A phone held upright still gets 1080 units across, so the cards fit in portrait too.
    canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::ShorterSide;
    canvas.sortingOrder = sortingOrder;
    return root;
}

engine::SceneObject& Panel(engine::Transform& parent, const std::string& name, const Box& box, engine::Color color) {
    engine::SceneObject& object = Element(parent, name, box);
    object.AddComponent<engine::Image>().color = color;
    return object;
}

engine::SceneObject& Card(engine::Transform& parent, const std::string& name, const Box& box, engine::Color color,
                          const OverlayStyle& style) {
    engine::SceneObject& object = Panel(parent, name, box, color);
    Skin(*object.GetComponent<engine::Image>(), style.panel, style.panelBorder);
    return object;
}

engine::TextLabel& Label(engine::Transform& parent, const std::string& name, const Box& box, const std::string& text,
                         float fontSize, engine::Color color, engine::TextFont font) {
    engine::TextLabel& label = Element(parent, name, box).AddComponent<engine::TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.font = font;
    // The caption of a button lies over its face; as a touch target it would stand between the
    // player and the button.
    label.raycastTarget = false;
    return label;
}

engine::Button& CaptionButton(engine::Transform& parent, const std::string& name, const Box& box,
                              const std::string& caption, engine::Color color, const OverlayStyle& style,
                              std::function<void()> onClick) {
    engine::SceneObject& object = Panel(parent, name, box, color);
    Skin(*object.GetComponent<engine::Image>(), style.button, style.buttonBorder);
    // A lip without a button skin is ignored, so the caption is centred on the whole plain
    // rectangle.
    const float lip = style.button ? style.buttonLip : 0;
    Box face = Fill();
    // The face fills the button less the lip, moved up by half of it so that the top edges meet.
    // With a height of 120 and a lip of 12 the caption gets 108 units, centred 6 above the middle,
    // and covers 12 to 120 from the bottom.
    face.position = {0, lip / 2};
    face.size = {0, -lip};
    Label(object.transform(), "Caption", face, caption, 40, style.caption, style.headingFont);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace sdk::overlay
