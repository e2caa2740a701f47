/*
 * Reads the settings file into typed values while keeping the whole document. Load reads the text,
 * Parse checks that it is a JSON object and stores it, and ReadKnownKeys then pulls the known
 * sections out of that stored copy. Section serves those reads and also outside callers that want
 * a section as raw JSON.
 */
#include "engine/data/Settings.h"

#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/TextFile.h"
#include "engine/core/Layers.h"

#include <fmt/format.h>

#include <limits>

namespace engine {
namespace {

void KeyError(std::string_view fileLabel, std::string_view key, std::string_view message) {
    Log::Error("{}: {}: {}", fileLabel, key, message);
}

}  // namespace

Settings::Settings() = default;

std::optional<Settings> Settings::Load(const std::filesystem::path& file) {
    std::string text;
    std::string whyNot;
    if (!ReadTextFile(file, text, whyNot)) {
        Log::Error("{}: {}", file.string(), whyNot);
        return std::nullopt;
    }
    return Parse(text, file.string());
}

std::optional<Settings> Settings::Parse(std::string_view text, std::string_view fileLabel) {
    std::optional<Json> json = ParseJson(text, fileLabel);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        Log::Error("{}: settings are a JSON object", fileLabel);
        return std::nullopt;
    }
    Settings settings;
    // The document must be stored before ReadKnownKeys runs, because that reads it through
    // Section.
    settings.raw = std::move(*json);
    settings.ReadKnownKeys(fileLabel);
    return settings;
}

// Each section stands alone, so an error in one leaves the others to be read. A key written as
// null counts as absent.
void Settings::ReadKnownKeys(std::string_view fileLabel) {
    JsonReadError error;
    if (const Json& value = Section("scenes"); !value.is_null() && !FromJsonValue(value, sceneList, error)) {
        KeyError(fileLabel, "scenes", error.Describe());
        // A failed read may have filled part of the list, so it is emptied to get back to the
        // default.
        sceneList.clear();
    }
    if (const Json& value = Section("qualityLevels"); !value.is_null() && !FromJsonValue(value, qualityNames, error)) {
        KeyError(fileLabel, "qualityLevels", error.Describe());
        qualityNames.clear();
    }
    if (const Json& layers = Section("layers"); !layers.is_null()) {
        std::array<std::string, kLayerCount> layerNames;
        // Starts from the built-in names, so the file adds to them instead of replacing them.
        for (int i = 0; i < kLayerCount; ++i) layerNames[i] = layerTable.Name(i);
        if (!layers.is_object()) {
            KeyError(fileLabel, "layers", "expected an object of layer name -> number 0..31");
        } else {
            for (auto it = layers.begin(); it != layers.end(); ++it) {
                const std::string key = "layers." + it.key();
                // The type test must come first, as reading text as an integer would throw. 8
                // passes, while 32, -1 and "8" are refused.
                if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() >= kLayerCount) {
                    KeyError(fileLabel, key, "expected a layer number 0..31");
                    continue;
                }
                std::string& slot = layerNames[it->get<std::size_t>()];
                // A number keeps the name it has: "UI": 5 repeats a built-in and passes, but
                // another name for 5 is an error.
                if (!slot.empty() && slot != it.key()) {
                    KeyError(fileLabel, key, fmt::format("layer {} is already named '{}'", it->get<int>(), slot));
                    continue;
                }
                slot = it.key();
            }
        }
        layerTable = Layers(std::move(layerNames));
    }
    if (const Json& window = Section("window"); !window.is_null()) {
        int w = 0, h = 0;
        // The contains tests guard the lookups after them, since indexing a const JSON object with
        // a missing key is undefined. Width and height are taken together or not at all.
        const bool ok = window.is_object() && window.contains("width") && window.contains("height") &&
                        FromJsonValue(window["width"], w, error) && FromJsonValue(window["height"], h, error) && w > 0 &&
                        h > 0;
        if (ok) {
            width = w;
            height = h;
        } else {
            KeyError(fileLabel, "window", "expected {\"width\": W, \"height\": H} with positive numbers");
        }
    }
    if (const Json& value = Section("seed"); !value.is_null()) {
        std::uint32_t seedValue = 0;
        if (FromJsonValue(value, seedValue, error)) randomSeed = seedValue;
        else KeyError(fileLabel, "seed", "expected a number 0..4294967295");
    }
}

int Settings::LayerIndex(std::string_view name) const { return layerTable.IndexOf(name); }

std::string_view Settings::LayerName(int layer) const { return layerTable.Name(layer); }

const Json& Settings::Section(std::string_view name) const {
    // A static null lets an absent section be returned by reference. A section that is found
    // refers into `raw`, so it must not be used after these settings are gone.
    static const Json none;
    auto it = raw.find(name);
    return it == raw.end() ? none : *it;
}

}  // namespace engine
