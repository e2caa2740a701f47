/*
 * Shows one bag as an icon, a fill bar and a percent text placed in a slot. OnCreate records the
 * resting scales and text color and hides the view; Bind then attaches a model, shows its current
 * state, pops the view in and subscribes to the model's events. After that a value change runs
 * AnimateFill, a panel change runs UpdateParent, and a click goes to the inventory service.
 * OnCreate must come before Bind, because the pop-in grows to the scales recorded there.
 */
#include "game/inventory/InventoryItemView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITweens.h"
#include "game/audio/SoundManager.h"
#include "game/core/Game_Controller.h"
#include "game/inventory/InventoryService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr engine::Color kRising{0, 0.5f, 0, 1};
constexpr engine::Color kFalling{1, 0, 0, 1};
constexpr engine::Color kFull{1, 0, 0, 1};
constexpr float kPopSeconds = 0.5f;
constexpr float kFillSeconds = 1.0f;
constexpr float kFlashSeconds = 0.25f;
constexpr float kFlashScale = 1.3f;

// The tolerance grows with the values but never drops below 1e-6: near 100 they may differ by
// about 0.0001.
bool Approximately(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)});
}

}  // namespace

// Halves go to the even neighbor: 12.5 shows as "12%" and 13.5 as "14%".
std::string PercentText(float value) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return fmt::format("{0}%", static_cast<long>(std::nearbyint(value)));
}

void InventoryItemView::OnCreate() {
    Game_Controller::Instance().inventoryItemView = this;
    if (percentText) defaultColor = percentText->color;
    // Must be read before the scale is set to zero below, or the pop-in would have zero as its
    // target.
    defaultScale = transform().localScale();
    if (iconImage) iconDefaultScale = iconImage->transform().localScale();
    // Nothing shows until the pop-in.
    transform().SetLocalScale({0, 0, 0});
    if (iconImage) iconImage->transform().SetLocalScale({0, 0, 0});
}

void InventoryItemView::Bind(InventoryItemModel& m, engine::Ref<engine::Sprite> icon) {
    model = m;
    if (iconImage) iconImage->sprite = icon;
    if (slider) slider->SetValue(m.sliderValue);
    // The first AnimateFill compares its target with this to choose the rising or falling color.
    previousValue = m.sliderValue;
    ShowPercent(m.sliderValue);

    UpdateParent();
    PlayPopup();
    PlayIconAnimation();

    // The view reads the model; the events only say when.
    const engine::Ref<InventoryItemView> self(this);
    // The model can outlive this view, so the callback holds a Ref and does nothing once the view
    // is gone. Bind adds model listeners without removing earlier ones, so bind a view once.
    m.OnValueChanged.AddListener([self](float newValue) {
        if (self) self->AnimateFill(newValue);
    });
    m.OnPanelChanged.AddListener([self](bool, int) {
        if (self) self->UpdateParent();
    });

    if (auto* button = GetComponent<engine::Button>()) {
        // Clears click listeners added earlier, so they do not stack up.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
}

void InventoryItemView::UpdateParent() {
    if (!model) return;
    const auto& service = Game_Controller::Instance().inventoryService;
    if (!service) return;
    const auto& slots = model->isInTrunk ? service->TrunkSlots : service->MainSlots;
    const int index = model->slotIndex;
    // A model not yet given a slot has index -1 and ends up here too; the view then keeps its
    // current parent.
    if (index < 0 || index >= static_cast<int>(slots.size()) || !slots[index]) {
        engine::Log::Warning("InventoryItemView: bag {} names {} slot {}, which the scene does not have",
                             model->itemName, model->isInTrunk ? "trunk" : "main", index);
        return;
    }
    transform().SetParent(slots[index].get(), false);
    if (auto* rect = GetComponent<engine::UIRect>()) {
        // Anchors and pivot in the middle with no offset center the bag in its slot, whatever the
        // slot's size.
        rect->pivot = rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->anchoredPosition = {0, 0};
    }
}

void InventoryItemView::PlayPopup() {
    // OutBack overshoots the final scale slightly before settling on it.
    engine::Tweens::Scale(transform(), defaultScale, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void InventoryItemView::PlayIconAnimation() {
    if (!iconImage) return;
    engine::Tweens::Scale(iconImage->transform(), iconDefaultScale, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void InventoryItemView::AnimateFill(float target) {
    if (!slider || !percentText) return;
    // Completes a running fill before the new tweens start. Otherwise a text scale or color caught
    // in mid-flash would become the state that the new flash returns to.
    fillSequence.Kill(true);
    const float start = previousValue;  // the level shown; a finished earlier fill left the bar there
    previousValue = target;

    engine::Slider& bar = *slider;
    engine::TextLabel& text = *percentText;
    // The joined tweens start together: the bar takes 1 second, while the scale and color flashes
    // go out and back in two loops of 0.25, done at 0.5. Going from 40 to 70 flashes kRising, from
    // 70 to 40 kFalling. The percent text follows the moving bar, not the target. The callbacks
    // capture a plain this, so the link to the view keeps the sequence from outliving it.
    fillSequence = engine::Tweens::Sequence()
                       .Append(engine::Tweens::Value(bar, target, kFillSeconds).OnUpdate([this] {
                           if (slider) ShowPercent(slider->value());
                       }))
                       .Join(engine::Tweens::Scale(text.transform(), kFlashScale, kFlashSeconds)
                                 .SetLoops(2, engine::LoopType::Yoyo))
                       .Join(engine::Tweens::ColorTo(text, start < target ? kRising : kFalling, kFlashSeconds)
                                 .SetLoops(2, engine::LoopType::Yoyo))
                       .OnComplete([this, target] {
                           // Sets the lasting color once the flash is over: kFull at the slider's
                           // maximum, otherwise the color recorded in OnCreate. A drop from 100 to
                           // 80 thus loses the full color here.
                           if (slider && percentText)
                               percentText->color = Approximately(target, slider->maxValue) ? kFull : defaultColor;
                       })
                       .SetLink(*this);
}

void InventoryItemView::ShowPercent(float value) {
    if (percentText) percentText->text = PercentText(value);
}

void InventoryItemView::OnClick() {
    // A click before Bind has no model to report and does nothing, not even haptics.
    if (!model) return;
    Game_Controller& registry = Game_Controller::Instance();
    // The service and the sound manager are tested separately, so either works without the other.
    if (registry.inventoryService) registry.inventoryService->OnItemClicked(*model);
    if (registry.soundManager) registry.soundManager->Play_Haptics();
}

void InventoryItemView::Reflect() {
    engine::Reflect<InventoryItemView>("InventoryItemView")
        .Field("iconImage", &InventoryItemView::iconImage)
        .Field("slider", &InventoryItemView::slider)
        .Field("percentText", &InventoryItemView::percentText)
        .Method("PlayIconAnimation", &InventoryItemView::PlayIconAnimation)
        .Method("OnClick", &InventoryItemView::OnClick);
}

}  // namespace game
