#pragma once
// Plain records saved as JSON text. Describe a struct once, next to it, at namespace scope:
//
//     struct NPCSaveData { bool isIdle = false; Vector3 resumePosition{}; bool resumeGoingToB = true; };
//     CURBSIDE_RECORD(NPCSaveData, isIdle, resumePosition, resumeGoingToB);
//
// List the fields in declaration order: that is the order they are written in. Up to 32 fields;
// field types are anything JsonValue.h converts, nested records included.
//
//     std::string text = ToJson(data, JsonStyle::Indented);
//     NPCSaveData back = FromJson(text, NPCSaveData{}, "NPCState_Ben");
//
// Reading is lenient about what is absent (a missing field keeps the struct's default) and strict
// about what is wrong: text that does not parse or has the wrong shape logs one error line naming
// the context and gives back the caller's fallback. Nothing throws.
#include "engine/data/JsonValue.h"

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

enum class JsonStyle { Compact, Indented };

// Text of a JSON value; invalid UTF-8 in strings is replaced, not thrown about.
std::string DumpJson(const Json& json, JsonStyle style);
// The parsed text, or nothing after one error line "Could not read <context>: ...".
std::optional<Json> ParseJson(std::string_view text, std::string_view context);
void LogJsonReadError(std::string_view context, std::string_view reason);

template <JsonConvertible T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Compact) {
    return DumpJson(ToJsonValue(value), style);
}

template <JsonConvertible T>
    requires std::default_initializable<T>
T FromJson(std::string_view text, const T& fallback, std::string_view context) {
    try {
        std::optional<Json> json = ParseJson(text, context);
        if (!json) return fallback;
        T value{};
        JsonReadError error;
        if (FromJsonValue(*json, value, error)) return value;
        LogJsonReadError(context, error.Describe());
    } catch (const std::exception& exception) {
        // Not expected (out of memory, say); the fallback is still the sound answer.
        LogJsonReadError(context, exception.what());
    }
    return fallback;
}

}  // namespace engine

// ---- The describing macro: one MakeRecordField per listed member -------------------------------

#define CURBSIDE_RECORD(Type, ...)                                                                   \
    [[maybe_unused]] constexpr auto CurbsideRecordFields(const Type*) {                              \
        return std::make_tuple(CURBSIDE_RECORD_PP_CAT(CURBSIDE_RECORD_FIELDS_,                        \
                                                      CURBSIDE_RECORD_PP_COUNT(__VA_ARGS__))(Type, __VA_ARGS__)); \
    }                                                                                                \
    static_assert(true)

#define CURBSIDE_RECORD_FIELD(T, f) ::engine::MakeRecordField(#f, &T::f)
#define CURBSIDE_RECORD_PP_CAT(a, b) CURBSIDE_RECORD_PP_CAT_(a, b)
#define CURBSIDE_RECORD_PP_CAT_(a, b) a##b
#define CURBSIDE_RECORD_PP_COUNT(...) CURBSIDE_RECORD_PP_COUNT_(__VA_ARGS__, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define CURBSIDE_RECORD_PP_COUNT_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, n, ...) n
#define CURBSIDE_RECORD_FIELDS_1(T, f) CURBSIDE_RECORD_FIELD(T, f)
#define CURBSIDE_RECORD_FIELDS_2(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_1(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_3(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_2(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_4(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_3(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_5(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_4(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_6(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_5(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_7(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_6(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_8(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_7(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_9(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_8(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_10(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_9(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_11(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_10(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_12(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_11(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_13(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_12(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_14(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_13(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_15(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_14(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_16(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_15(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_17(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_16(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_18(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_17(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_19(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_18(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_20(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_19(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_21(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_20(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_22(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_21(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_23(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_22(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_24(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_23(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_25(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_24(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_26(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_25(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_27(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_26(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_28(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_27(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_29(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_28(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_30(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_29(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_31(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_30(T, __VA_ARGS__)
#define CURBSIDE_RECORD_FIELDS_32(T, f, ...) CURBSIDE_RECORD_FIELD(T, f), CURBSIDE_RECORD_FIELDS_31(T, __VA_ARGS__)
