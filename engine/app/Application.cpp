/*
 * Passes the game's static calls on to the application in use or to the running engine, and checks
 * page addresses before the platform gets them. OpenURL hands over just what IsOpenablePageAddress
 * accepts; anything else ends in a warning line and false. That check works on the text alone and
 * looks nothing up.
 */
#include "engine/app/Application.h"

#include "engine/app/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The prefix must be given in lower case, because folding is applied to the text alone.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

// For the warning line: a refused address may carry line breaks meant to fake log lines.
std::string Printable(std::string_view text) {
    // The cut to 200 bytes keeps a huge address from flooding the log.
    std::string out(text.substr(0, 200));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

int Application::targetFrameRate() { return Current().frameRateTarget; }
void Application::SetTargetFrameRate(int framesPerSecond) { Current().frameRateTarget = framesPerSecond; }

void Application::Quit() {
    // Without a running engine there is nothing to quit, so the call does nothing.
    if (Engine::HasCurrent()) Engine::Current().RequestQuit();
}

bool IsOpenablePageAddress(std::string_view address) {
    constexpr size_t kMaxLength = 2048;
    if (address.empty() || address.size() > kMaxLength) return false;
    if (std::any_of(address.begin(), address.end(), [](char c) {
            // Where char is signed, a UTF-8 byte above 0x7f would be negative and count as a blank
            // without this cast.
            const auto byte = static_cast<unsigned char>(c);
            return byte <= 0x20 || byte == 0x7f;
        }))
        return false;
    size_t schemeLength = 0;
    if (StartsWithNoCase(address, "https://")) schemeLength = 8;
    else if (StartsWithNoCase(address, "http://")) schemeLength = 7;
    else return false;
    // The host runs to the first '/', '?' or '#'; it must not be empty.
    const std::string_view rest = address.substr(schemeLength);
    const size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const std::string_view host = authority.substr(authority.find('@') == std::string_view::npos ? 0 : authority.find('@') + 1);
    return !host.empty() && host.front() != ':';
}

bool Application::OpenURL(std::string_view address) {
    if (!IsOpenablePageAddress(address)) {
        Log::Warning("Page not opened: '{}' is not an http or https address", Printable(address));
        return false;
    }
    Platform::Current().OpenPage(std::string(address));
    return true;
}

const std::string& Application::identifier() { return Current().applicationIdentifier; }
void Application::SetIdentifier(std::string identifier) { Current().applicationIdentifier = std::move(identifier); }

}  // namespace engine
