#pragma once
// How a surface looks: a shader by name, a colour, an optional texture and named float
// properties ("_BlurSize"). A data asset ("@Materials/Brick", a file with "type": "Material")
// or made in code with Create; shared by every renderer that uses it, so Clone() gives an object
// its own copy to change without touching the others.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MaterialFloat {
    std::string name;
    float value = 0;
};
CURBSIDE_RECORD(MaterialFloat, name, value);

class Material final : public DataAsset {
public:
    // Shaders the renderer knows: lit surfaces, and surfaces that ignore light and fog. Other
    // names (a UI effect's "UI/Blur") draw as Standard in the 3D view; their properties are
    // read by whatever draws them.
    static constexpr std::string_view kStandardShader = "Standard";
    static constexpr std::string_view kUnlitShader = "Unlit";

    // Set in data.
    std::string shader{kStandardShader};
    Color color{1, 1, 1, 1};
    Ref<Sprite> texture;  // none: the colour alone
    // Light the surface gives off whatever the sun does (lamps, lit windows): colour times strength.
    Color emissionColor{0, 0, 0, 1};
    float emissionStrength = 1;
    std::vector<MaterialFloat> floats;

    static std::shared_ptr<Material> Create(std::string_view shaderName = kStandardShader);
    std::shared_ptr<Material> Clone() const;

    void SetFloat(std::string_view property, float value);
    // The property's value, or `fallback` when it was never set.
    float GetFloat(std::string_view property, float fallback = 0) const;
    bool HasProperty(std::string_view property) const;

    bool IsUnlit() const { return shader == kUnlitShader; }
    Vector3 Emission() const { return Vector3(emissionColor.r, emissionColor.g, emissionColor.b) * emissionStrength; }

private:
    const MaterialFloat* Find(std::string_view property) const;
};

}  // namespace engine
