// Arbitrary bytes into the reader of recorded runs. Besides "never crashes and never reads past
// the end", it checks that whatever reads back writes out to bytes that read back the same.
#include "engine/app/RunRecording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<engine::RunRecording> run = engine::RunRecording::Read(bytes, error);
    if (!run) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string written = run->Write();
    std::optional<engine::RunRecording> again = engine::RunRecording::Read(written, error);
    if (!again || again->Write() != written) std::abort();
    return 0;
}
