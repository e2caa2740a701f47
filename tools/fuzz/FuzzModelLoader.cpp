// Arbitrary bytes as a model file (binary or JSON glTF): never a crash, and whatever loads can be
// posed by each of its clips.
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
