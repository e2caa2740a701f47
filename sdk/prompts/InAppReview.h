#pragma once
// The in-app review prompt of one mobile platform. This platform has no store prompt: the hook
// says it is not supported, and asking does nothing.
namespace sdk {

class InAppReview {
public:
    static bool IsSupported() { return false; }
    static void RequestReview() {}
};

}  // namespace sdk
