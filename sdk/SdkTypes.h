#pragma once
// Registers the kits' components that scene files place (the touch controls, the first-person
// controller) with reflection, and the kits' checks with `curbside validate`. Start-up calls it once,
// after RegisterEngineTypes().
namespace sdk {

void RegisterSdkTypes();

}  // namespace sdk
