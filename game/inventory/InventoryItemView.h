#pragma once
// Shows one bag: a button with its icon, a fill bar and a percentage, sitting in the slot its
// model names. Pops in when bound, jumps to a new slot when the bag moves, animates every change
// of the fill, and reports taps to the inventory service.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Sprite.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/inventory/InventoryItemModel.h"

#include <string>

namespace game {

// "{0}%" with the value rounded to the nearest whole number, halves to even (42.5 -> "42%").
std::string PercentText(float value);

class InventoryItemView final : public engine::Component {
public:
    // Set in the scene (the bag view template; its root carries the button).
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Slider> slider;  // maximum = a full bag (100), for the full colour to show
    engine::Ref<engine::TextLabel> percentText;

    void OnCreate() override;

    // Called once, by the inventory service, for the bag this view shows.
    void Bind(InventoryItemModel& m, engine::Ref<engine::Sprite> icon);
    void PlayIconAnimation();
    void OnClick();

    const engine::Ref<InventoryItemModel>& BoundModel() const { return model; }

    static void Reflect();

private:
    void UpdateParent();
    void PlayPopup();
    void AnimateFill(float target);
    void ShowPercent(float value);

    engine::Ref<InventoryItemModel> model;
    float previousValue = 0;
    engine::Color defaultColor;
    engine::Vector3 defaultScale{1, 1, 1};
    engine::Vector3 iconDefaultScale{1, 1, 1};
    // The fill animation running, finished at once when the next change arrives so that its
    // yoyos never leave the text grown or tinted.
    engine::TweenSequence fillSequence;
};

}  // namespace game
