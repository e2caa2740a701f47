#pragma once
// A kit's settings record, read from its section of the build's settings ("ads", "consent",
// "remoteConfig", "loading"). A missing section or key keeps the record's defaults; a section of
// the wrong shape is one error line naming it, and then all defaults.
#include "engine/core/Log.h"
#include "engine/data/JsonValue.h"
#include "engine/data/Settings.h"

#include <string_view>

namespace sdk {

template <engine::JsonConvertible T>
T ReadSettingsSection(std::string_view name, const engine::Settings& settings = engine::Settings::Current()) {
    const engine::Json& section = settings.Section(name);
    T record{};
    if (section.is_null()) return record;
    engine::JsonReadError error;
    if (engine::FromJsonValue(section, record, error)) return record;
    engine::Log::Error("Settings: {}: {}; using the defaults", name, error.Describe());
    return T{};
}

}  // namespace sdk
