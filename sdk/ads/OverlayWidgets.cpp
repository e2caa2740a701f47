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

engine::TextLabel& Label(engine::Transform& parent, const std::string& name, const Box& box, const std::string& text,
                         float fontSize, engine::Color color) {
    engine::TextLabel& label = Element(parent, name, box).AddComponent<engine::TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

engine::Button& CaptionButton(engine::Transform& parent, const std::string& name, const Box& box,
                              const std::string& caption, engine::Color color, std::function<void()> onClick) {
    engine::SceneObject& object = Panel(parent, name, box, color);
    Label(object.transform(), "Caption", Fill(), caption, 40, {1, 1, 1, 1});
    engine::Button& button = object.AddComponent<engine::Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace sdk::overlay
