#pragma once
// Included first in every browser-build source: the C++20 library pieces the game uses that the
// browser toolchain's C++ library does not have yet, each only where it is missing.
#include <version>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <algorithm>
#include <cctype>
#include <limits>
#include <iterator>
#include <string>
#include <utility>

#ifndef __cpp_lib_bit_cast
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std::ranges {
template <class Range, class Value>
auto find(Range&& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value);
}
template <class Range, class Test>
auto find_if(Range&& range, Test test) {
    return std::find_if(std::begin(range), std::end(range), std::move(test));
}
template <class Range, class Test>
bool any_of(Range&& range, Test test) {
    return std::any_of(std::begin(range), std::end(range), std::move(test));
}
template <class Range, class Test>
auto count_if(Range&& range, Test test) {
    return std::count_if(std::begin(range), std::end(range), std::move(test));
}
template <class A, class B, class Same>
bool equal(A&& a, B&& b, Same same) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), std::move(same));
}
}  // namespace std::ranges

namespace std {
namespace web_compat {
// from_chars' rules for decimal text: no leading space or plus sign, no hex prefix, the shortest
// text that parses, the value left alone when out of range.
template <class Number>
from_chars_result FloatFromChars(const char* first, const char* last, Number& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == '+' || (*digits == '0' && last - digits > 1 && (digits[1] | 0x20) == 'x') ||
        std::isspace(static_cast<unsigned char>(*digits)))
        return {first, errc::invalid_argument};
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const long double parsed = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE || parsed > std::numeric_limits<Number>::max() || parsed < std::numeric_limits<Number>::lowest())
        return {stop, errc::result_out_of_range};
    value = static_cast<Number>(parsed);
    return {stop, errc()};
}
}  // namespace web_compat
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_compat::FloatFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_compat::FloatFromChars(first, last, value);
}
}  // namespace std
#endif
