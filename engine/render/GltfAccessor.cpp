/*
 * Resolves one glTF accessor to pointers into the model's own buffers, then reads its elements as
 * floats, indices, vectors or matrices. The constructor does the checking: it goes from accessor
 * to buffer view to buffer, settles the stride, and calls ReadSparse last. After that the getters
 * only compare element and component numbers with the stored sizes and let ElementBytes find the
 * bytes. Element data is not copied, so the model must outlive the accessor and its buffers must
 * stay unchanged meanwhile.
 */
#include "engine/render/GltfAccessor.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {
namespace {

template <typename T>
T Read(const unsigned char* at) {
    // Copied rather than read through a cast pointer: a file may place a value at an address that
    // is not aligned for T. The bytes are taken in the machine's own order.
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A byte of 51 with a max of 255 becomes 0.2 when normalised and stays 51 otherwise.
float Scaled(float value, bool normalized, float max) { return normalized ? value / max : value; }

// `length` bytes from `offset` of `bytes`, without overflowing on a hostile offset or length.
bool Holds(std::span<const unsigned char> bytes, size_t offset, size_t length) {
    // The first test keeps the subtraction from wrapping; adding offset and length instead could
    // wrap round to a small number and pass.
    return offset <= bytes.size() && length <= bytes.size() - offset;
}

// Room for `count` elements of `elementSize` bytes, `stride` apart; SIZE_MAX when it overflows.
size_t SpanOf(size_t count, size_t stride, size_t elementSize) {
    // Without elements there is no last one, and count - 1 below would wrap.
    if (count == 0) return 0;
    constexpr size_t most = std::numeric_limits<size_t>::max();
    if (count - 1 > (most - elementSize) / stride) return most;
    // The last element needs its own bytes but not the gap after it: 3 elements of 12 bytes, 16
    // apart, take 16 * 2 + 12 = 44 bytes, not 48.
    return stride * (count - 1) + elementSize;
}

bool IsUnsigned(int componentType) {
    return componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE || componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
           componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

std::uint32_t ReadUnsigned(const unsigned char* at, int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(at);
        // The largest number is at or past any vertex count it is compared with, so a wrong type
        // cannot pass for a usable index.
        default: return std::numeric_limits<std::uint32_t>::max();
    }
}

}  // namespace

// The span returned points into the model's buffer. `what` names the thing that asked, for the
// error sentence.
std::span<const unsigned char> BufferViewBytes(const tinygltf::Model& gltf, int viewIndex, std::string_view what) {
    if (viewIndex < 0 || viewIndex >= int(gltf.bufferViews.size())) GltfFail("{} names buffer view {}, which does not exist", what, viewIndex);
    const tinygltf::BufferView& view = gltf.bufferViews[size_t(viewIndex)];
    if (view.buffer < 0 || view.buffer >= int(gltf.buffers.size()))
        GltfFail("buffer view {} names buffer {}, which does not exist", viewIndex, view.buffer);
    const std::vector<unsigned char>& buffer = gltf.buffers[size_t(view.buffer)].data;
    if (!Holds(buffer, view.byteOffset, view.byteLength))
        GltfFail("buffer view {} reaches past the end of its buffer ({} bytes from {}, of {})", viewIndex, view.byteLength,
                 view.byteOffset, buffer.size());
    return std::span(buffer).subspan(view.byteOffset, view.byteLength);
}

GltfAccessor::GltfAccessor(const tinygltf::Model& gltf, int index, std::string_view what) {
    if (index < 0 || index >= int(gltf.accessors.size())) GltfFail("{} names accessor {}, which does not exist", what, index);
    const tinygltf::Accessor& accessor = gltf.accessors[size_t(index)];
    componentType = accessor.componentType;
    normalized = accessor.normalized;
    width = tinygltf::GetNumComponentsInType(std::uint32_t(accessor.type));
    componentSize = tinygltf::GetComponentSizeInBytes(std::uint32_t(accessor.componentType));
    // tinygltf answers -1 for a type it does not know. Past this line both sizes are positive,
    // which the division in SpanOf and the remainder below rely on.
    if (width <= 0 || componentSize <= 0) GltfFail("{}: accessor {} has an unknown element type", what, index);
    count = accessor.count;
    // Refused before any bytes are looked at, because an accessor without a buffer view has no
    // buffer length to limit its count.
    if (count > kMaxAccessorElements)
        GltfFail("{}: accessor {} has {} elements; at most {} are read", what, index, count, kMaxAccessorElements);
    const size_t elementSize = size_t(width) * size_t(componentSize);
    stride = elementSize;
    if (accessor.bufferView >= 0) {
        const std::span<const unsigned char> view = BufferViewBytes(gltf, accessor.bufferView, what);
        // A declared stride of 0 means tightly packed, so the element size set above stands. For
        // three floats (12 bytes) a stride of 16 is accepted, while 8 would overlap elements and
        // 14 would split components.
        if (const size_t declared = gltf.bufferViews[size_t(accessor.bufferView)].byteStride; declared != 0) {
            if (declared < elementSize || declared % size_t(componentSize) != 0)
                GltfFail("{}: accessor {} has a byte stride of {}, which does not fit its {}-byte elements", what, index, declared,
                         elementSize);
            stride = declared;
        }
        // When SpanOf overflows it gives SIZE_MAX, which no view can hold, so that case ends in
        // the same refusal.
        if (!Holds(view, accessor.byteOffset, SpanOf(count, stride, elementSize)))
            GltfFail("{}: accessor {} reaches past the end of its buffer view ({} elements from byte {})", what, index, count,
                     accessor.byteOffset);
        data = view.data() + accessor.byteOffset;
    }
    // Last, since ReadSparse needs the count, width and component size set above. It also runs
    // without a buffer view: the substitutes then stand among zeros.
    if (accessor.sparse.isSparse) ReadSparse(gltf, accessor, index, what);
}

void GltfAccessor::ReadSparse(const tinygltf::Model& gltf, const tinygltf::Accessor& accessor, int index, std::string_view what) {
    const auto& sparse = accessor.sparse;
    // The sign is tested before the cast, which would turn a negative count into a huge one.
    // Substitutes are thereby at most `count`, so the byte products below cannot overflow.
    if (sparse.count <= 0 || size_t(sparse.count) > count)
        GltfFail("{}: accessor {} substitutes {} of its {} elements", what, index, sparse.count, count);
    if (!IsUnsigned(sparse.indices.componentType))
        GltfFail("{}: accessor {} names its substitutes by numbers that are not whole", what, index);
    // A negative offset cast to size_t would become a huge one, so it is refused while it still
    // has a sign.
    if (sparse.indices.byteOffset < 0 || sparse.values.byteOffset < 0)
        GltfFail("{}: accessor {} has a negative offset for its substitutes", what, index);
    const size_t indexSize = size_t(tinygltf::GetComponentSizeInBytes(std::uint32_t(sparse.indices.componentType)));
    const size_t elementSize = size_t(width) * size_t(componentSize);
    const size_t substitutes = size_t(sparse.count);
    const std::span<const unsigned char> indices = BufferViewBytes(gltf, sparse.indices.bufferView, what);
    const std::span<const unsigned char> values = BufferViewBytes(gltf, sparse.values.bufferView, what);
    if (!Holds(indices, size_t(sparse.indices.byteOffset), substitutes * indexSize) ||
        !Holds(values, size_t(sparse.values.byteOffset), substitutes * elementSize))
        GltfFail("{}: accessor {}'s substitutes reach past the end of their buffer view", what, index);
    // The indices are copied out, widened to 32 bits whatever their type in the file, so that
    // ElementBytes can search them. The values stay in the model's buffer.
    sparseIndices.resize(substitutes);
    for (size_t i = 0; i < substitutes; ++i) {
        sparseIndices[i] = ReadUnsigned(indices.data() + size_t(sparse.indices.byteOffset) + i * indexSize, sparse.indices.componentType);
        // Ascending, as the format requires: the lookup is a binary search.
        if (sparseIndices[i] >= count || (i > 0 && sparseIndices[i] <= sparseIndices[i - 1]))
            GltfFail("{}: accessor {} substitutes element {}, out of order or past its {} elements", what, index, sparseIndices[i], count);
    }
    sparseValues = values.data() + size_t(sparse.values.byteOffset);
}

bool GltfAccessor::IsUnsignedInteger() const { return IsUnsigned(componentType); }

void GltfAccessor::Require(int wanted, std::string_view holds) const {
    if (width != wanted) GltfFail("{} have {} numbers each, not {}", holds, width, wanted);
}

// Expects `element` to be below the count; Get and GetIndex test that first. With substitutes for
// elements 2, 5 and 9, element 5 is found at position 1 and read one element size into
// sparseValues, which ignores the stride; element 6 finds 9, does not match, and falls through to
// the ordinary data.
const unsigned char* GltfAccessor::ElementBytes(size_t element) const {
    if (!sparseIndices.empty()) {
        const auto it = std::lower_bound(sparseIndices.begin(), sparseIndices.end(), element);
        if (it != sparseIndices.end() && *it == element)
            return sparseValues + size_t(it - sparseIndices.begin()) * size_t(width) * size_t(componentSize);
    }
    return data ? data + element * stride : nullptr;
}

float GltfAccessor::Get(size_t element, int component) const {
    if (component >= width || element >= count) return 0;
    const unsigned char* bytes = ElementBytes(element);
    if (!bytes) return 0;
    const unsigned char* at = bytes + size_t(component) * size_t(componentSize);
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Scaled(Read<std::uint8_t>(at), normalized, 255.0f);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return std::max(Scaled(Read<std::int8_t>(at), normalized, 127.0f), -1.0f);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Scaled(Read<std::uint16_t>(at), normalized, 65535.0f);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return std::max(Scaled(Read<std::int16_t>(at), normalized, 32767.0f), -1.0f);
        // A float holds whole numbers exactly only up to 16777216, so large 32-bit values get
        // rounded here. GetIndex reads them as integers instead.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return float(Read<std::uint32_t>(at));
        default: return 0;
    }
}

std::uint32_t GltfAccessor::GetIndex(size_t element) const {
    // Past the end gives the largest number, not 0, which would name a real vertex.
    if (element >= count) return std::numeric_limits<std::uint32_t>::max();
    const unsigned char* bytes = ElementBytes(element);
    return bytes ? ReadUnsigned(bytes, componentType) : 0;
}

Vector4 GltfAccessor::Get4(size_t element) const {
    Vector4 v(0);
    // Components the element lacks stay 0, so a three-number element comes back with w = 0.
    for (int c = 0; c < std::min(width, 4); ++c) v[c] = Get(element, c);
    return v;
}

glm::mat4 GltfAccessor::GetMatrix(size_t element) const {
    glm::mat4 m(1);
    if (width != 16) return m;
    // Both glTF and glm store matrices column by column: number 13 goes to m[3][1], the y of the
    // translation. An element that is not 16 numbers wide gives the identity.
    for (int c = 0; c < 16; ++c) m[c / 4][c % 4] = Get(element, c);
    return m;
}

}  // namespace engine
