// Arbitrary bytes as a model file (binary or JSON glTF): never a crash, a read past the file's
// buffers or a huge allocation, and whatever loads can be posed by each of its clips. Read from
// memory, a model may name no other file. Run: scripts/fuzz FuzzModelLoader 120
#include "engine/core/Log.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A model with a camera says so in one line; millions of them would drown the fuzzer's own.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string whyNot;
    auto model = engine::ModelLoader::FromMemory(std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.glb", {}, whyNot);
    if (!model) return 0;
    engine::ModelPose pose;
    pose.Reset(*model);
    for (int clip = 0; clip < int(model->clips.size()); ++clip)
        for (float seconds : {0.0f, 0.3f, 1e6f}) pose.Evaluate(*model, clip, seconds);
    return 0;
}
