/*
 * Turns resource paths into templates, data assets and file resources, loading each at most once.
 * The three lookups share one pattern: check the path, answer from the cache if an entry exists,
 * otherwise create the entry, load into it and keep either the result or the reason for failure.
 * Template and asset entries are created before loading because a file may refer back to itself
 * while it is read. Failures stay cached as well, so a broken file is not read again by the same
 * Resources.
 */
#include "engine/data/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TextFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <optional>
#include <system_error>

namespace engine {
namespace {

// Extensions are in order of preference. The loader returns null on failure and may leave its
// reason string empty.
struct FileKind {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<Object>(const std::filesystem::path&, std::string&)> load;
};

// Process-wide, like the reflection registry: kinds are registered once at start-up.
std::unordered_map<std::type_index, FileKind>& FileKinds() {
    static std::unordered_map<std::type_index, FileKind> kinds;
    return kinds;
}

// A resource path stays inside the resources folder: relative, no empty, "." or ".." segments.
bool IsValidResourcePath(std::string_view path) {
    // A backslash can act as a separator on some platforms and would hide a ".." from the split
    // below; a NUL would cut the name short in C file calls.
    if (path.empty() || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        const std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        // Leading, trailing and doubled slashes all show up as an empty segment: in "a//b" the
        // second segment starts at 2, where the next slash already is.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

// "GameAssets/Levels/Level0" gives "Level0"; a path without a slash is returned whole.
std::string_view LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The parsed resource file, or nothing with the reason (a file that does not parse is also logged).
std::optional<Json> ReadResourceJson(const std::filesystem::path& file, std::string& whyNot) {
    std::string text;
    if (!ReadTextFile(file, text, whyNot)) {
        whyNot = fmt::format("{}: {}", file.string(), whyNot);
        return std::nullopt;
    }
    std::optional<Json> json = ParseJson(text, file.string());
    if (!json) whyNot = fmt::format("{} is not valid JSON", file.string());
    else if (!json->is_object()) whyNot = fmt::format("{} is not a JSON object", file.string());
    else return json;
    return std::nullopt;
}

}  // namespace

Resources::Resources(std::filesystem::path assetsDir)
    : assets(std::move(assetsDir)), templates(std::make_unique<Scene>("Templates")) {
    // Must come before the first template is loaded, so that no component in this scene ever runs.
    templates->MarkAsTemplateStore();
}

Resources::~Resources() {
    // Templates refer to assets and files, not the other way round: they go first.
    templates.reset();
    assetCache.clear();
    fileCache.clear();
}

std::filesystem::path Resources::SceneFile(std::string_view sceneName) const {
    return assets / "scenes" / (std::string(sceneName) + ".json");
}

std::filesystem::path Resources::ResourceFile(std::string_view path, std::string_view extension) const {
    // The extension is appended as text, so a dot inside the resource path is kept and not taken
    // for an extension.
    return assets / "resources" / (std::string(path) + std::string(extension));
}

std::string Resources::OfAnotherType(std::string_view path) {
    return fmt::format("'{}' is a resource of another type", path);
}

void Resources::LogMissing(std::string_view what, std::string_view path, const std::string& whyNot) {
    Log::Error("No {} '{}': {}", what, path, whyNot);
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    std::string whyNot;
    SceneObject* root = FindTemplate(path, whyNot);
    if (!root) LogMissing("template", path, whyNot);
    return root;
}

SceneObject* Resources::FindTemplate(std::string_view path, std::string& whyNot, TemplateUse use) {
    Resources* current = CurrentOrWhy(whyNot);
    return current ? current->Template(path, whyNot, use) : nullptr;
}

Resources* Resources::CurrentOrWhy(std::string& whyNot) {
    Resources* current = Installed();
    if (!current) whyNot = "no assets folder is open";
    return current;
}

SceneObject* Resources::Template(std::string_view path, std::string& whyNot, TemplateUse use) {
    if (!IsValidResourcePath(path)) {
        whyNot = fmt::format("'{}' is not a resource path", path);
        return nullptr;
    }
    const std::string key(path);
    if (auto it = templateCache.find(key); it != templateCache.end()) {
        const TemplateEntry& entry = it->second;
        // A complete entry without a root repeats its first failure. An incomplete one means this
        // call comes from inside the template's own load: a copy would nest without end and is
        // refused, while a reference gets the root noted so far.
        if (!entry.root && entry.complete) whyNot = entry.failure;
        else if (!entry.complete && use == TemplateUse::Copy) whyNot = fmt::format("the template '{}' places itself", path);
        else return entry.root;
        return nullptr;
    }

    // The entry exists while the file loads: references back to the template find its root,
    // copies of it are refused. (Map references stay valid as the map grows.)
    TemplateEntry& entry = templateCache[key];
    const std::filesystem::path file = ResourceFile(path);
    // The reason is written straight into the entry, so later lookups can repeat it.
    if (std::optional<Json> json = ReadResourceJson(file, entry.failure)) {
        if (json->contains("type")) {
            entry.failure = fmt::format("'{}' is a data asset, not a template", path);
        } else {
            SceneObject* root = SceneLoader::LoadTemplate(*json, file.string(), LastSegment(path), *templates,
                                                          [&entry](SceneObject& made) { entry.root = &made; });
            if (!root) {
                // The callback may have noted a root before the error turned up; it must not be
                // handed out after a failed load.
                entry.root = nullptr;
                entry.failure = fmt::format("{} has errors", file.string());
            }
        }
    }
    // Set on failure too, otherwise later lookups would take the template for one still being
    // read.
    entry.complete = true;
    if (!entry.root) whyNot = entry.failure;
    return entry.root;
}

DataAsset* Resources::Asset(std::string_view path, std::string& whyNot) {
    if (!IsValidResourcePath(path)) {
        whyNot = fmt::format("'{}' is not a resource path", path);
        return nullptr;
    }
    const std::string key(path);
    if (auto it = assetCache.find(key); it != assetCache.end()) {
        // The finished asset comes first, then the one being read; with neither, the earlier load
        // failed.
        if (DataAsset* asset = it->second.asset ? it->second.asset.get() : it->second.loading) return asset;
        whyNot = it->second.failure;
        return nullptr;
    }

    // While its fields are read, references back to the asset (cycles) find it already.
    AssetEntry& entry = assetCache[key];
    const std::filesystem::path file = ResourceFile(path);
    if (std::optional<Json> json = ReadResourceJson(file, entry.failure)) {
        if (!json->contains("type")) {
            entry.failure = fmt::format("'{}' is a template, not a data asset", path);
        } else {
            std::unique_ptr<DataAsset> asset = SceneLoader::LoadAsset(*json, file.string(), [&](DataAsset& made) {
                // The path is set here so the asset already knows it when a reference finds it
                // half read.
                made.path = key;
                entry.loading = &made;
            });
            // The noted pointer does not own the asset. From here on entry.asset does, or after a
            // failure nothing may be returned.
            entry.loading = nullptr;
            entry.asset = std::move(asset);
            if (!entry.asset) entry.failure = fmt::format("{} has errors", file.string());
        }
    }
    if (!entry.asset) whyNot = entry.failure;
    return entry.asset.get();
}

void Resources::AddFileKind(std::type_index kind, std::vector<std::string> extensions, FileLoader load) {
    // Registering a kind again replaces its extensions and loader.
    FileKinds()[kind] = FileKind{std::move(extensions), std::move(load)};
}

bool Resources::IsFileKindFile(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The longer-than test asks for a name before the extension: "door.sound.json" matches
    // ".sound.json", a file called just ".wav" does not match ".wav".
    for (const auto& [kind, info] : FileKinds())
        for (const std::string& extension : info.extensions)
            if (extension != ".json" && name.size() > extension.size() && name.ends_with(extension)) return true;
    return false;
}

Object* Resources::FileResource(std::string_view path, std::type_index kind, std::string& whyNot) {
    if (!IsValidResourcePath(path)) {
        whyNot = fmt::format("'{}' is not a resource path", path);
        return nullptr;
    }
    auto known = FileKinds().find(kind);
    // Returns before the cache is touched, so this failure is not remembered and the kind can
    // still be registered later.
    if (known == FileKinds().end()) {
        whyNot = "this kind of resource has no file loader registered";
        return nullptr;
    }
    // Each kind has its own cache, so a sprite and an audio clip may share one path.
    auto& cache = fileCache[kind];
    const std::string key(path);
    if (auto it = cache.find(key); it != cache.end()) {
        if (!it->second.resource) whyNot = it->second.failure;
        return it->second.resource.get();
    }
    FileEntry& entry = cache[key];
    std::error_code error;
    for (const std::string& extension : known->second.extensions) {
        const std::filesystem::path file = ResourceFile(path, extension);
        // With the error code, a file that cannot be examined counts as absent and does not throw.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        std::string reason;
        entry.resource = known->second.load(file, reason);
        if (!entry.resource)
            entry.failure = reason.empty() ? fmt::format("{} cannot be loaded", file.string()) : fmt::format("{}: {}", file.string(), reason);
        // The first file that exists decides, even if it fails to load; later extensions are not
        // tried as a substitute.
        break;
    }
    // Both load failures above leave a non-empty text, so an empty one means no extension matched.
    // For "Door" with .wav and .sound.json the message ends in "Door{.wav,.sound.json}".
    if (!entry.resource && entry.failure.empty())
        entry.failure = fmt::format("no file {}{{{}}}", ResourceFile(path, "").string(), fmt::join(known->second.extensions, ","));
    if (!entry.resource) whyNot = entry.failure;
    return entry.resource.get();
}

}  // namespace engine
