#pragma once
// Tiny glTF documents built in a test: binary data goes into one buffer through the accessor
// helpers, the rest of the document is plain JSON the test writes. Text() gives a .gltf with the
// buffer embedded as base64, Glb() the same as a binary file.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::test {

class GltfFixture {
public:
    static constexpr int kFloat = 5126, kUnsignedShort = 5123, kUnsignedByte = 5121;

    nlohmann::json doc = {{"asset", {{"version", "2.0"}}}, {"accessors", nlohmann::json::array()},
                          {"bufferViews", nlohmann::json::array()}};

    // An accessor of `type` ("SCALAR", "VEC3", "MAT4", ...) over floats; returns its index.
    int Floats(const std::vector<float>& values, const char* type) { return Add(values, kFloat, type); }
    int UShorts(const std::vector<std::uint16_t>& values, const char* type) { return Add(values, kUnsignedShort, type); }

    // Raw bytes (an embedded image) as a buffer view; returns its index.
    int Bytes(const std::string& data) {
        while (bytes.size() % 4) bytes.push_back(0);
        doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", bytes.size()}, {"byteLength", data.size()}});
        bytes.insert(bytes.end(), data.begin(), data.end());
        return int(doc["bufferViews"].size()) - 1;
    }

    std::string Text() const { return Text("data:application/octet-stream;base64," + Base64(bytes)); }
    // A .gltf whose buffer is the file at `bufferUri`, which should hold Bin().
    std::string Text(const std::string& bufferUri) const {
        nlohmann::json out = WithBuffer();
        out["buffers"][0]["uri"] = bufferUri;
        return out.dump();
    }
    std::string Bin() const { return std::string(bytes.begin(), bytes.end()); }

    std::string Glb() const {
        std::string json = WithBuffer().dump();
        while (json.size() % 4) json += ' ';
        std::string bin(bytes.begin(), bytes.end());
        while (bin.size() % 4) bin += '\0';
        std::string out = "glTF";
        Put(out, 2);
        Put(out, std::uint32_t(12 + 8 + json.size() + 8 + bin.size()));
        Put(out, std::uint32_t(json.size()));
        out += "JSON" + json;
        Put(out, std::uint32_t(bin.size()));
        out += std::string("BIN\0", 4) + bin;
        return out;
    }

private:
    template <typename T>
    int Add(const std::vector<T>& values, int componentType, const char* type) {
        while (bytes.size() % 4) bytes.push_back(0);
        const size_t offset = bytes.size();
        bytes.resize(offset + values.size() * sizeof(T));
        std::memcpy(bytes.data() + offset, values.data(), values.size() * sizeof(T));
        const int width = std::string(type) == "SCALAR" ? 1 : std::string(type) == "VEC2" ? 2 : std::string(type) == "VEC3" ? 3
                          : std::string(type) == "VEC4" ? 4 : 16;
        doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", values.size() * sizeof(T)}});
        nlohmann::json accessor = {{"bufferView", doc["bufferViews"].size() - 1},
                                   {"componentType", componentType},
                                   {"count", values.size() / size_t(width)},
                                   {"type", type}};
        if (componentType == kFloat && width == 3) {  // positions need their bounds
            std::vector<float> low(3, 1e30f), high(3, -1e30f);
            for (size_t i = 0; i < values.size(); ++i) {
                low[i % 3] = std::min(low[i % 3], float(values[i]));
                high[i % 3] = std::max(high[i % 3], float(values[i]));
            }
            accessor["min"] = low;
            accessor["max"] = high;
        }
        doc["accessors"].push_back(accessor);
        return int(doc["accessors"].size()) - 1;
    }

    // A test may write its own (damaged) buffer entry.
    nlohmann::json WithBuffer() const {
        nlohmann::json out = doc;
        if (!out.contains("buffers")) out["buffers"] = {{{"byteLength", bytes.size()}}};
        return out;
    }

    static void Put(std::string& out, std::uint32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); }

    static std::string Base64(const std::vector<std::uint8_t>& data) {
        static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        for (size_t i = 0; i < data.size(); i += 3) {
            const std::uint32_t n = std::uint32_t(data[i]) << 16 | (i + 1 < data.size() ? data[i + 1] << 8 : 0) |
                                    (i + 2 < data.size() ? data[i + 2] : 0);
            out += digits[n >> 18 & 63];
            out += digits[n >> 12 & 63];
            out += i + 1 < data.size() ? digits[n >> 6 & 63] : '=';
            out += i + 2 < data.size() ? digits[n & 63] : '=';
        }
        return out;
    }

    std::vector<std::uint8_t> bytes;
};

}  // namespace engine::test
