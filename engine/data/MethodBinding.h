#pragma once
// Designer-callable methods as data: a MethodInfo knows its argument kind and calls the method on
// a receiver with a MethodArg. BoundInvoker is the call an EventSlot holds for a designer-bound
// call from scene data; it is a known type so a copied tree can retarget its argument.
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/RefTarget.h"
#include "engine/data/TypeRegistry.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// How a C++ parameter type maps to an argument kind (plain type, cv and & removed).
template <typename P>
struct ArgTraits {
    static constexpr bool supported = false;
    static constexpr ArgKind kind = ArgKind::None;
};

template <>
struct ArgTraits<bool> {
    static constexpr bool supported = true;
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool From(const MethodArg& arg) { return std::holds_alternative<bool>(arg) && std::get<bool>(arg); }
    static MethodArg To(bool value) { return value; }
};

template <std::integral P>
    requires(!std::same_as<P, bool>)
struct ArgTraits<P> {
    static constexpr bool supported = true;
    static constexpr ArgKind kind = ArgKind::Int;
    static P From(const MethodArg& arg) { return std::holds_alternative<int>(arg) ? static_cast<P>(std::get<int>(arg)) : P{}; }
    static MethodArg To(P value) { return static_cast<int>(value); }
};

template <std::floating_point P>
struct ArgTraits<P> {
    static constexpr bool supported = true;
    static constexpr ArgKind kind = ArgKind::Float;
    static P From(const MethodArg& arg) { return std::holds_alternative<float>(arg) ? static_cast<P>(std::get<float>(arg)) : P{}; }
    static MethodArg To(P value) { return static_cast<float>(value); }
};

template <>
struct ArgTraits<std::string> {
    static constexpr bool supported = true;
    static constexpr ArgKind kind = ArgKind::String;
    static std::string From(const MethodArg& arg) {
        return std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : std::string();
    }
    static MethodArg To(const std::string& value) { return value; }
};

// Object references: T*, Ref<T>, or T& (then the call is skipped once the target is gone).
template <typename T>
    requires std::is_base_of_v<Object, T>
struct ArgTraits<T*> {
    static constexpr bool supported = true;
    static constexpr ArgKind kind = ArgKind::Reference;
    using Target = T;
    static T* From(const MethodArg& arg) {
        const Ref<Object>* ref = std::get_if<Ref<Object>>(&arg);
        return ref ? dynamic_cast<T*>(ref->get()) : nullptr;
    }
    static MethodArg To(T* value) { return Ref<Object>(static_cast<Object*>(value)); }
};

template <typename T>
struct ArgTraits<Ref<T>> : ArgTraits<T*> {
    static Ref<T> From(const MethodArg& arg) { return Ref<T>(ArgTraits<T*>::From(arg)); }
    static MethodArg To(const Ref<T>& value) { return ArgTraits<T*>::To(value.get()); }
};

template <typename T>
    requires std::is_base_of_v<Object, T>
struct ArgTraits<T> : ArgTraits<T*> {
    static MethodArg To(T& value) { return ArgTraits<T*>::To(&value); }
};

template <typename A>
using ArgTraitsOf = ArgTraits<std::remove_cvref_t<A>>;

// The argument kind an EventSlot<Args...> can hand on to a method: its one argument, if any.
template <typename... Args>
constexpr ArgKind EventArgKind() {
    if constexpr (sizeof...(Args) == 1) {
        return (ArgTraitsOf<Args>::kind, ...);
    } else {
        return ArgKind::None;
    }
}

// A method taking nothing; `call(T&)` runs it.
template <typename T, typename Call>
std::shared_ptr<const MethodInfo> MakeMethodInfo(std::string name, Call call) {
    auto info = std::make_shared<MethodInfo>();
    info->name = std::move(name);
    info->invoke = [call](Object& receiver, const MethodArg&) { call(static_cast<T&>(receiver)); };
    return info;
}

// A method taking one A; `call(T&, A)` runs it.
template <typename T, typename A, typename Call>
std::shared_ptr<const MethodInfo> MakeMethodInfo(std::string name, Call call) {
    using Traits = ArgTraitsOf<A>;
    static_assert(Traits::supported,
                  "a designer-callable method takes bool, int, float, std::string or an object reference");
    auto info = std::make_shared<MethodInfo>();
    info->name = std::move(name);
    info->arg = Traits::kind;
    if constexpr (Traits::kind == ArgKind::Reference) info->argTarget = &RefTargetOf<typename Traits::Target>();
    info->invoke = [call, methodName = info->name](Object& receiver, const MethodArg& arg) {
        T& self = static_cast<T&>(receiver);
        using Plain = std::remove_cvref_t<A>;
        if constexpr (std::is_base_of_v<Object, Plain>) {
            Plain* target = Traits::From(arg);
            if (!target) {
                Log::Warning("{} was not called: the object it takes is gone", methodName);
                return;
            }
            call(self, *target);
        } else {
            call(self, Traits::From(arg));
        }
    };
    return info;
}

// The call an EventSlot holds for one designer-bound call.
template <typename... Args>
struct BoundInvoker {
    std::shared_ptr<const MethodInfo> method;
    MethodArg arg;              // the designer's argument
    bool passEventArg = false;  // hand on the event's own argument instead

    void operator()(Object& receiver, Args... args) const {
        if constexpr (EventArgKind<Args...>() != ArgKind::None) {
            if (passEventArg) {
                method->invoke(receiver, (ArgTraitsOf<Args>::To(args), ...));
                return;
            }
        }
        method->invoke(receiver, arg);
    }
};

}  // namespace engine
