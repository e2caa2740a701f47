/*
 * Finds the style the kits' screens draw with and describes its fields to the engine's reflection,
 * so that one can be read from an asset. Callers of Current get a reference in either case, to the
 * game's asset or to a default-built style.
 */
#include "sdk/ads/OverlayStyle.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace sdk {

const OverlayStyle& OverlayStyle::Current() {
    // Static, so the reference handed out stays valid after the return.
    static const OverlayStyle plain;
    // A game that ships no style (or no resources at all) gets the plain look; only a style that
    // is there and cannot be read is worth a line.
    const engine::Resources* resources = engine::Resources::Installed();
    std::error_code error;
    // The error_code overload does not throw: a path that cannot be checked counts as absent.
    if (!resources || !std::filesystem::exists(resources->ResourceFile(kPath), error)) return plain;
    std::string whyNot;
    if (const OverlayStyle* style = engine::Resources::Find<OverlayStyle>(kPath, whyNot)) return *style;
    engine::Log::Warning("The ad and consent cards draw plain: no style at '{}' ({})", kPath, whyNot);
    return plain;
}

void RegisterOverlayStyle() {
    // Each name is tied to its member here; a field added to the class needs its own line to be
    // known to the reflection.
    engine::Reflect<OverlayStyle>("OverlayStyle")
        .Field("panel", &OverlayStyle::panel)
        .Field("panelBorder", &OverlayStyle::panelBorder)
        .Field("button", &OverlayStyle::button)
        .Field("buttonBorder", &OverlayStyle::buttonBorder)
        .Field("buttonLip", &OverlayStyle::buttonLip)
        .Field("headingFont", &OverlayStyle::headingFont)
        .Field("dim", &OverlayStyle::dim)
        .Field("card", &OverlayStyle::card)
        .Field("inset", &OverlayStyle::inset)
        .Field("text", &OverlayStyle::text)
        .Field("accent", &OverlayStyle::accent)
        .Field("primary", &OverlayStyle::primary)
        .Field("secondary", &OverlayStyle::secondary)
        .Field("closeButton", &OverlayStyle::closeButton)
        .Field("caption", &OverlayStyle::caption)
        .Field("banner", &OverlayStyle::banner);
}

}  // namespace sdk
