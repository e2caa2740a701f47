#pragma once
// Registers the first-person controller with reflection. Start-up calls it after
// RegisterEngineTypes().
namespace sdk {

void RegisterFpcTypes();

}  // namespace sdk
