#pragma once
// The tracking-authorization prompt of one mobile platform. This platform has no such prompt and
// no tracking to authorise: the hook says it is not supported, and asking does nothing.
namespace sdk {

class TrackingAuthorization {
public:
    static bool IsSupported() { return false; }
    static void RequestAuthorization() {}
};

}  // namespace sdk
