#pragma once
// Checked reads of a glTF file's binary data, for the model loader. Every offset, length, stride
// and count the file gives is checked against what it points into before a byte is read, so a
// damaged or hostile file is refused with one sentence (thrown as GltfUnusable) and never read
// past its buffers.
#include "engine/core/Math.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine {

// More elements than this in one accessor is refused: far more than a phone draws, and a count
// that needs no bytes behind it (an accessor of zeros) must not become a huge allocation.
inline constexpr size_t kMaxAccessorElements = size_t(1) << 20;

// Why a model file cannot be used: one sentence, without the file's name.
struct GltfUnusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void GltfFail(fmt::format_string<Args...> format, Args&&... args) {
    throw GltfUnusable(fmt::format(format, std::forward<Args>(args)...));
}

// The bytes of buffer view `viewIndex`, checked to lie inside its buffer.
std::span<const unsigned char> BufferViewBytes(const tinygltf::Model& gltf, int viewIndex, std::string_view what);

// An accessor's elements as floats (integers normalised when the accessor says so), `components()`
// numbers each. An accessor without a buffer view reads as zeros, and a sparse one's substitutes
// replace the elements they name, as the format says.
class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& gltf, int index, std::string_view what);

    size_t size() const { return count; }
    int components() const { return width; }
    bool IsInteger() const { return componentType != TINYGLTF_COMPONENT_TYPE_FLOAT; }
    bool IsUnsignedInteger() const;
    // Fails unless each element has `wanted` numbers; `holds` says what they are ("mesh 2: normals").
    void Require(int wanted, std::string_view holds) const;

    // A component past the element's width reads as 0.
    float Get(size_t element, int component) const;
    std::uint32_t GetIndex(size_t element) const;
    Vector4 Get4(size_t element) const;
    glm::mat4 GetMatrix(size_t element) const;

private:
    // nullptr when the element is all zeros.
    const unsigned char* ElementBytes(size_t element) const;
    void ReadSparse(const tinygltf::Model& gltf, const tinygltf::Accessor& accessor, int index, std::string_view what);

    int componentType = 0;
    bool normalized = false;
    size_t count = 0;
    int width = 0, componentSize = 0;
    size_t stride = 0;
    const unsigned char* data = nullptr;  // element 0, or nullptr: zeros
    // Sparse substitutes: element indices, ascending, and their tightly packed values.
    std::vector<std::uint32_t> sparseIndices;
    const unsigned char* sparseValues = nullptr;
};

}  // namespace engine
