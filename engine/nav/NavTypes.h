#pragma once
// Registers the navigation agent with reflection, under the names scene files use. Called from
// RegisterEngineTypes().
namespace engine {

void RegisterNavTypes();

}  // namespace engine
