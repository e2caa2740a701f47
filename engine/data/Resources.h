#pragma once
// Templates and data assets by resource path, loaded once and shared (a service locator: one
// Resources is current). A resource path names a file below assets/resources without its
// extension: "FloatingNumberUI", "GameAssets/Levels/Level0", "Loading Screens/TrashLoading".
//
//   - A template is a JSON object tree (resources/<path>.json without a "type" key). It is
//     loaded into a template store scene (Scene::MarkAsTemplateStore) whose components never
//     run; Instantiate copies it into a live scene.
//   - A data asset is resources/<path>.json with a "type" key naming a reflected DataAsset type.
//   - A file resource (a Sprite, an AudioClip) is a file of its own format at
//     resources/<path><ext>; its subsystem registers the kind with RegisterFileKind.
//
// Lifetime: create it after the Engine and destroy it before (its template store is a Scene).
// Everything it loaded dies with it; Refs to templates and assets then read as empty.
#include "engine/core/Service.h"
#include "engine/data/DataAsset.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

// Installed while it lives (Resources::Installed()); there is no fallback folder.
class Resources : public Service<Resources> {
public:
    // `assetsDir` holds scenes/, resources/ and config/. The new Resources becomes current.
    explicit Resources(std::filesystem::path assetsDir);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& assetsDir() const { return assets; }
    // assets/scenes/<name>.json
    std::filesystem::path SceneFile(std::string_view sceneName) const;
    // assets/resources/<path><extension>
    std::filesystem::path ResourceFile(std::string_view path, std::string_view extension = ".json") const;

    // ---- Game code: an error line when there is nothing ---------------------------------------
    // The root of a template in the template store; copy it with Instantiate.
    static SceneObject* LoadTemplate(std::string_view path);
    // A data asset of type T (a reflected DataAsset subclass) or a file resource (Sprite, AudioClip).
    template <typename T>
    static T* Load(std::string_view path);

    // ---- Resource kinds with a file format of their own, registered by their subsystem --------
    //     Resources::RegisterFileKind<AudioClip>({".wav", ".sound.json"},
    //         [](const std::filesystem::path& file) { return AudioClip::Load(file); });
    // The first extension that exists wins. Plain ".json" is for templates and data assets; a
    // kind whose files are JSON uses a longer extension so the validator can tell them apart.
    // The loader returns nullptr (after its own error line) when the file is unusable; a loader
    // that takes `whyNot` logs nothing and says why instead, so whoever asked for the file
    // reports it once, in their own terms (a scene names the object and field).
    template <typename T>
    static void RegisterFileKind(std::vector<std::string> extensions,
                                 std::function<std::shared_ptr<T>(const std::filesystem::path&)> load);
    template <typename T>
    static void RegisterFileKind(std::vector<std::string> extensions,
                                 std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string& whyNot)> load);
    // True when the file (below resources/) belongs to a registered file kind.
    static bool IsFileKindFile(const std::filesystem::path& file);

    // ---- Loaders: quiet, `whyNot` says why there is nothing -----------------------------------
    // What a reference may point at: a template that is still being read is returned already.
    // What is copied (a template placed in a scene) must be complete; a template that places
    // itself is refused.
    enum class TemplateUse { Reference, Copy };
    static SceneObject* FindTemplate(std::string_view path, std::string& whyNot,
                                     TemplateUse use = TemplateUse::Reference);
    template <typename T>
    static T* Find(std::string_view path, std::string& whyNot);

private:
    struct TemplateEntry {
        SceneObject* root = nullptr;  // null when it could not be loaded
        bool complete = false;
        std::string failure;
    };
    struct AssetEntry {
        std::unique_ptr<DataAsset> asset;  // null while loading, or when it could not be loaded
        DataAsset* loading = nullptr;      // the asset whose fields are being read
        std::string failure;
    };
    struct FileEntry {
        std::shared_ptr<Object> resource;  // null when it could not be loaded
        std::string failure;
    };
    using FileLoader = std::function<std::shared_ptr<Object>(const std::filesystem::path&, std::string& whyNot)>;

    SceneObject* Template(std::string_view path, std::string& whyNot, TemplateUse use);
    DataAsset* Asset(std::string_view path, std::string& whyNot);
    Object* FileResource(std::string_view path, std::type_index kind, std::string& whyNot);
    static Resources* CurrentOrWhy(std::string& whyNot);
    static void AddFileKind(std::type_index kind, std::vector<std::string> extensions, FileLoader load);

    std::filesystem::path assets;
    std::unique_ptr<Scene> templates;
    std::unordered_map<std::string, TemplateEntry> templateCache;
    std::unordered_map<std::string, AssetEntry> assetCache;
    std::unordered_map<std::type_index, std::unordered_map<std::string, FileEntry>> fileCache;
    Scope installed{*this};  // last: installed from a whole Resources until its own teardown

    static std::string OfAnotherType(std::string_view path);
    static void LogMissing(std::string_view what, std::string_view path, const std::string& whyNot);
};

template <typename T>
T* Resources::Find(std::string_view path, std::string& whyNot) {
    static_assert(std::is_base_of_v<Object, T>);
    Resources* current = CurrentOrWhy(whyNot);
    if (!current) return nullptr;
    Object* found = nullptr;
    if constexpr (std::is_base_of_v<DataAsset, T>) found = current->Asset(path, whyNot);
    else found = current->FileResource(path, typeid(T), whyNot);
    if (!found) return nullptr;
    if (T* typed = dynamic_cast<T*>(found)) return typed;
    whyNot = OfAnotherType(path);
    return nullptr;
}

template <typename T>
void Resources::RegisterFileKind(std::vector<std::string> extensions,
                                 std::function<std::shared_ptr<T>(const std::filesystem::path&)> load) {
    AddFileKind(typeid(T), std::move(extensions),
                [load = std::move(load)](const std::filesystem::path& file, std::string&) -> std::shared_ptr<Object> {
                    return load(file);
                });
}

template <typename T>
void Resources::RegisterFileKind(std::vector<std::string> extensions,
                                 std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string& whyNot)> load) {
    AddFileKind(typeid(T), std::move(extensions),
                [load = std::move(load)](const std::filesystem::path& file, std::string& whyNot) -> std::shared_ptr<Object> {
                    return load(file, whyNot);
                });
}

template <typename T>
T* Resources::Load(std::string_view path) {
    std::string whyNot;
    T* asset = Find<T>(path, whyNot);
    if (!asset) LogMissing("resource", path, whyNot);
    return asset;
}

}  // namespace engine
