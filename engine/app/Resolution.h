#pragma once
// A display mode as the settings screen lists it.

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz
    friend bool operator==(const Resolution&, const Resolution&) = default;
};

}  // namespace engine
