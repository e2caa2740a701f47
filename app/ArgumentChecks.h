#pragma once
// Checks of the values given on the command line, shared by the commands, so a bad argument is
// refused the same way everywhere: before anything runs, in one line, with exit status 2 (main.cpp).
#include <CLI/CLI.hpp>

#include <charconv>
#include <string>
#include <string_view>

namespace app {

// The bot gives up after at most this much game time (about 11 days; its frame count fits an int).
inline constexpr double kMaxGameSeconds = 1e6;
// Neither side of a window may be larger than this many pixels.
inline constexpr int kMaxWindowSide = 16384;

// The whole of `text` as one number (no sign or text around it that the type does not take).
template <typename T>
bool ParseWhole(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && stop == end;
}

// "1280x720" -> width and height; false for anything else (`--window` of play and shot).
bool ParseWindowSize(const std::string& text, int& width, int& height);

// A whole number from `min` to the largest int (frames, levels).
CLI::Validator CountFrom(int min);
// Seconds of game time: a finite number above 0, at most kMaxGameSeconds.
CLI::Validator GameSeconds();
// "1280x720": both sides from 1 to kMaxWindowSide.
CLI::Validator WindowSize();
// Anything but "": an empty folder or key would quietly stand for something else.
CLI::Validator NotEmpty();

}  // namespace app
