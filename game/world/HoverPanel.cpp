/*
 * Animates a panel between scale 0 and 1. Showing and hiding both drop the running tween on the
 * panel's transform and start from the scale it has reached, so quick changes do not jump.
 */
#include "game/world/HoverPanel.h"

#include "engine/core/Transform.h"
#include "engine/data/Reflection.h"
#include "engine/tween/Tweens.h"

namespace game {

void HoverPanel::OnCreate() {
    if (!panel) return;
    panel->transform().SetLocalScale({0, 0, 0});
    panel->SetActive(false);
}

void HoverPanel::ShowPanel(const std::string& msg) {
    if (text) text->text = msg;
    if (!panel) return;
    engine::Transform& tf = panel->transform();
    engine::Tweens::Kill(tf);
    // Active before growing, since an inactive panel would not be seen.
    panel->SetActive(true);
    engine::Tweens::Scale(tf, 1.0f, animationDuration).SetEase(animationEase);
}

void HoverPanel::HidePanel() {
    if (!panel) return;
    engine::Transform& tf = panel->transform();
    engine::Tweens::Kill(tf);
    engine::Tweens::Scale(tf, 0.0f, animationDuration)
        .SetEase(animationEase)
        .OnComplete([target = panel] {
            // Runs when the shrink has ended, by which time the panel may be gone.
            if (target) target->SetActive(false);
        });
}

void HoverPanel::Reflect() {
    engine::Reflect<HoverPanel>("HoverPanel")
        .Field("panel", &HoverPanel::panel)
        .Field("text", &HoverPanel::text)
        .Field("animationDuration", &HoverPanel::animationDuration)
        .Field("animationEase", &HoverPanel::animationEase);
}

}  // namespace game
