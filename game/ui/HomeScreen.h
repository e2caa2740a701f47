#pragma once
// The main menu's banner: asked for when the menu opens.
#include "engine/core/Component.h"

namespace game {

class HomeScreen final : public engine::Component {
public:
    void ShowBanner();

    void OnCreate() override;
    void Start() override { ShowBanner(); }

    static void Reflect();
};

}  // namespace game
