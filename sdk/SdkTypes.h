#pragma once
// Registers the kits' components that scene files place (the touch controls, the first-person
// controller) with reflection. Start-up calls it once, after RegisterEngineTypes().
namespace sdk {

void RegisterSdkTypes();

}  // namespace sdk
