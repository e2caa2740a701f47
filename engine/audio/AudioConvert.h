#pragma once
// Sound from one sample layout to another in one pass (format, channels, rate). A whole clip is
// converted at once, so nothing of its tail stays behind in a resampler.
#include <SDL.h>

#include <cstring>
#include <vector>

namespace engine {

// Empty when SDL cannot convert between the two layouts.
inline std::vector<unsigned char> ConvertAudio(const void* data, size_t bytes, SDL_AudioFormat fromFormat, int fromChannels,
                                               int fromRate, SDL_AudioFormat toFormat, int toChannels, int toRate) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fromFormat, Uint8(fromChannels), fromRate, toFormat, Uint8(toChannels), toRate) < 0) return {};
    std::vector<unsigned char> buffer(bytes * size_t(cvt.len_mult));
    std::memcpy(buffer.data(), data, bytes);
    if (cvt.needed) {
        cvt.buf = buffer.data();
        cvt.len = int(bytes);
        if (SDL_ConvertAudio(&cvt) != 0) return {};
        buffer.resize(size_t(cvt.len_cvt));
    } else {
        buffer.resize(bytes);
    }
    return buffer;
}

}  // namespace engine
