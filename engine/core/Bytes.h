#pragma once
// Little-endian bytes in and out, for the files and records the game writes in binary. The
// reader never reads past its end: a short or bad input makes every later read fail, so a caller
// checks once, at the end, whether all of it read.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

class ByteWriter {
public:
    void U8(std::uint8_t value) { out.push_back(static_cast<char>(value)); }
    void U32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
    }
    void U64(std::uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void I64(std::int64_t value) { U64(static_cast<std::uint64_t>(value)); }
    void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
    // Seven bits a byte, small numbers in one byte.
    void Varint(std::uint64_t value) {
        while (value >= 0x80) {
            U8(static_cast<std::uint8_t>(value | 0x80));
            value >>= 7;
        }
        U8(static_cast<std::uint8_t>(value));
    }
    // A length, then the bytes.
    void Text(std::string_view text) {
        Varint(text.size());
        out.append(text);
    }
    void Raw(std::string_view bytes) { out.append(bytes); }

    const std::string& bytes() const { return out; }
    std::string Take() { return std::move(out); }

private:
    std::string out;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view input) : in(input) {}
    // It reads from bytes someone else keeps; a temporary would be gone before the first read.
    explicit ByteReader(std::string&&) = delete;

    bool U8(std::uint8_t& value) {
        if (!Need(1)) return false;
        value = static_cast<std::uint8_t>(in[at++]);
        return true;
    }
    bool U32(std::uint32_t& value) {
        if (!Need(4)) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) value |= std::uint32_t(static_cast<std::uint8_t>(in[at++])) << (8 * i);
        return true;
    }
    bool U64(std::uint64_t& value) {
        if (!Need(8)) return false;
        value = 0;
        for (int i = 0; i < 8; ++i) value |= std::uint64_t(static_cast<std::uint8_t>(in[at++])) << (8 * i);
        return true;
    }
    bool I32(std::int32_t& value) {
        std::uint32_t bits = 0;
        if (!U32(bits)) return false;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool I64(std::int64_t& value) {
        std::uint64_t bits = 0;
        if (!U64(bits)) return false;
        value = static_cast<std::int64_t>(bits);
        return true;
    }
    bool F32(float& value) {
        std::uint32_t bits = 0;
        if (!U32(bits)) return false;
        value = std::bit_cast<float>(bits);
        return true;
    }
    bool Varint(std::uint64_t& value) {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t byte = 0;
            if (!U8(byte)) return false;
            value |= std::uint64_t(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) return true;
        }
        return Fail();  // longer than any 64-bit number
    }
    // A length and that many bytes; fails on a length above `maxLength` or past the end.
    bool Text(std::string& text, std::size_t maxLength) {
        std::uint64_t length = 0;
        if (!Varint(length)) return false;
        if (length > maxLength || !Need(length)) return Fail();
        text.assign(in.substr(at, length));
        at += length;
        return true;
    }

    bool ok() const { return good; }
    bool AtEnd() const { return good && at == in.size(); }
    std::size_t Remaining() const { return in.size() - at; }
    bool Fail() { return good = false; }

private:
    bool Need(std::uint64_t count) {
        if (good && count <= in.size() - at) return true;
        return Fail();
    }

    std::string_view in;
    std::size_t at = 0;
    bool good = true;
};

// FNV-1a, 64 bits: the checksum of a file and the digest of a run's store and log. It catches
// damage and differences; it is not meant to stand up to someone forging a file.
inline std::uint64_t Fnv1a64(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull) {
    for (char c : bytes) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace engine
