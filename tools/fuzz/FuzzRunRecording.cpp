// Arbitrary bytes into the reader of recorded runs. Besides "never crashes and never reads past
// the end", it checks that whatever reads back writes out to bytes that read back the same. Each
// input is read twice: as it is, and with its checksum made right, or the fuzzer would hardly
// ever get past the checksum into the contents. The bytes also go, as one recorded input event,
// into the input's own reader, which must drop whatever is not an event.
#include "engine/app/RunRecording.h"
#include "engine/core/Bytes.h"
#include "engine/input/Input.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

void ReadAndRewrite(std::string_view bytes) {
    std::string error;
    std::optional<engine::RunRecording> run = engine::RunRecording::Read(bytes, error);
    if (!run) {
        if (error.empty()) std::abort();  // a refusal always says why
        return;
    }
    const std::string written = run->Write();
    std::optional<engine::RunRecording> again = engine::RunRecording::Read(written, error);
    if (!again || again->Write() != written) std::abort();
}

// The input with the checksum after its payload recomputed, when it has a header to go by.
std::optional<std::string> WithRightChecksum(std::string_view bytes) {
    const std::size_t header = engine::RunRecording::kMagic.size() + 12;
    if (bytes.size() < header + 8) return std::nullopt;
    engine::ByteReader lengthField(bytes.substr(header - 8, 8));
    std::uint64_t length = 0;
    if (!lengthField.U64(length) || length > bytes.size() - header - 8) return std::nullopt;
    engine::ByteWriter checksum;
    checksum.U64(engine::Fnv1a64(bytes.substr(header, length)));
    std::string fixed(bytes.substr(0, header + length));
    fixed += checksum.bytes();
    return fixed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndRewrite(bytes);
    engine::InputFeed::FromTape(bytes);
    if (std::optional<std::string> fixed = WithRightChecksum(bytes)) ReadAndRewrite(*fixed);
    return 0;
}
