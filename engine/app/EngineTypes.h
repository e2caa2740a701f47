#pragma once
// Registers every engine component and data asset type with reflection. Start-up (the
// `curbside` command, tests, tools) calls it once before loading any scene; game code adds its
// own RegisterGameTypes() after it. Each subsystem keeps a Register<Subsystem>Types() beside its
// code and adds one call to this function's body (engine/data/EngineTypes.cpp).
namespace engine {

void RegisterEngineTypes();

}  // namespace engine
