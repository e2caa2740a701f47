/*
 * Builds scene objects and data assets from JSON in two passes. Each entry point creates one
 * FileLoad, which reads the tree from the top down, queues the steps that must wait, and runs them
 * in ResolveDeferred once everything in the file has been created. The current object path and
 * field path are shared state: they move as reading goes on, label each error, and are saved with
 * each queued step. Guarded wraps the entry points that use a FileLoad, so an exception ends that
 * load with an empty result.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldReader.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Resources.h"
#include "engine/data/Settings.h"
#include "engine/data/TextFile.h"
#include "engine/data/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>

namespace engine {
namespace {

// Deeper trees are not a scene a designer made; refusing them keeps the loader's stack bounded.
constexpr int kMaxDepth = 64;

// BuildObject reports a key missing from this list as unknown, even if other code reads it, so a
// new object key must be added here too.
constexpr std::array<std::string_view, 10> kObjectKeys = {"name",  "active", "tag",        "layer",    "position",
                                                          "rotation", "scale", "components", "children", "template"};

// An empty parent adds no slash: "" and "Canvas" give "Canvas", then "Canvas" and "Text" give
// "Canvas/Text".
std::string JoinPath(std::string_view parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}/{}", parent, name);
}

// One file being loaded: builds its objects (first pass), then resolves what it put off
// (second pass). Every problem is one error line naming the file, object and field.
class FileLoad final : public FieldReader {
public:
    // Asset is the scope that changes behaviour: plain object references are refused, and
    // "enabled" is read as an ordinary field.
    enum class Scope { Scene, Template, Asset };

    // `into` is null for a data asset, so an Asset load must stay with ReadFields and
    // ResolveDeferred and never build objects.
    FileLoad(std::string_view fileLabel, Scene* into, Scope loadScope) : file(fileLabel), scene(into), scope(loadScope) {}

    bool Error(std::string_view message) override {
        LogDataError(file, objectPath, FieldPath(), message);
        return false;
    }
    // Both paths are stored with the step, because by the time it runs they have moved on to other
    // objects and fields.
    void Defer(std::function<void()> step) override { deferred.push_back({objectPath, FieldPath(), std::move(step)}); }
    std::size_t DeferMark() const override { return deferred.size(); }
    // Undoes the steps queued since DeferMark was taken: with a mark of 3 and five steps queued,
    // the last two go. The min keeps a mark beyond the end from forming an invalid iterator.
    void DropDeferredSince(std::size_t mark) override {
        deferred.erase(deferred.begin() + static_cast<std::ptrdiff_t>(std::min(mark, deferred.size())), deferred.end());
    }
    Object* Resolve(std::string_view text, const RefTarget& target) override;

    // `entryLabel` ("objects[3]") names the entry in errors until the object has a name.
    SceneObject* BuildObject(const Json& objectJson, Transform* parent, const std::string& parentPath, std::string_view defaultName,
                             std::string_view entryLabel, int depth);
    // `parentPath` is a copy: callers pass objectPath, which each child overwrites.
    void BuildChildren(const Json& list, Transform* parent, std::string parentPath, int depth);
    void ReadFields(Object& owner, const TypeInfo* type, const Json& entry);
    void ResolveDeferred();

    // Called once per load, for the first root, before its keys, components and children are read.
    std::function<void(SceneObject&)> onRoot;

private:
    struct Deferred {
        std::string objectPath;
        std::string fieldPath;
        std::function<void()> step;
    };

    SceneObject* PlaceTemplate(const Json& value, Transform* parent);
    void ReadObjectKeys(const Json& objectJson, SceneObject& object);
    void ReadComponent(SceneObject& object, const Json& entry, std::size_t index, bool placed);
    SceneObject* FindInFile(std::string_view path) const;

    std::string file;
    Scene* scene;
    Scope scope;
    std::string objectPath;
    // The objects without a parent, in file order. Plain references are searched from here, so a
    // root must be added before anything can refer into its tree.
    std::vector<Transform*> roots;
    std::vector<Deferred> deferred;
};

// Turns reference text into the object it names. The order of the tests matters: '@' text goes to
// the resources, then targets that can't come from an object and data assets are turned away, and
// only what is left is searched as a path in this file. Null means an error has already been
// reported. The search sees only objects built so far, so a call before the second pass could miss
// later ones.
Object* FileLoad::Resolve(std::string_view text, const RefTarget& target) {
    const std::string typeName = Reflection::NameOf(target.type, target.loadResource ? "resource" : "such component");
    if (text.starts_with('@')) {
        std::string whyNot;
        if (Object* found = ResolveResourceReference(text.substr(1), target, whyNot)) return found;
        Error(fmt::format("'{}' does not resolve: {}", text, whyNot));
        return nullptr;
    }
    if (!target.fromObject) {
        Error(fmt::format("'{}' is not a resource path: a {} reference starts with '@'", text, typeName));
        return nullptr;
    }
    if (scope == Scope::Asset) {
        Error(fmt::format("'{}': a data asset can only refer to resources (\"@path\")", text));
        return nullptr;
    }
    SceneObject* object = FindInFile(text);
    if (!object) {
        Error(fmt::format("no object '{}' in this file", text));
        return nullptr;
    }
    // Finding the object is not enough: fromObject picks the wanted part from it, and gives null
    // when the object has none.
    if (Object* part = target.fromObject(*object)) return part;
    Error(fmt::format("'{}' has no {}", text, typeName));
    return nullptr;
}

SceneObject* FileLoad::FindInFile(std::string_view path) const { return FindInRoots(roots, path); }

// Builds one entry and, through BuildChildren, everything below it. Null means the entry was
// refused along with its subtree. Problems found after the object exists are reported, but the
// object stays and the remaining keys are still read.
SceneObject* FileLoad::BuildObject(const Json& objectJson, Transform* parent, const std::string& parentPath,
                                   std::string_view defaultName, std::string_view entryLabel, int depth) {
    auto name = objectJson.is_object() ? objectJson.find("name") : objectJson.end();
    // A provisional path, so that errors raised before the object exists can still say where it
    // is. A "name" that is not a string is passed over here in favour of the label.
    objectPath = JoinPath(parentPath, name != objectJson.end() && name->is_string() ? name->get_ref<const std::string&>() : entryLabel);
    if (!objectJson.is_object()) {
        ReadExpected(*this, "an object {\"name\", \"components\", \"children\", ...}", objectJson);
        return nullptr;
    }
    // Roots have depth 0, so an object with 64 ancestors still builds and one with 65 is refused.
    if (depth > kMaxDepth) {
        Error(fmt::format("objects nest deeper than {} levels", kMaxDepth));
        return nullptr;
    }
    std::string objectName(defaultName);
    if (name != objectJson.end()) {
        FieldScope field(*this, "name");
        FieldCodec<std::string>::Read(*name, objectName, *this);
    }

    SceneObject* object = nullptr;
    if (auto it = objectJson.find("template"); it != objectJson.end()) {
        object = PlaceTemplate(*it, parent);
        // Without its template the entry has nothing to apply the other keys to, so its components
        // and children are skipped too.
        if (!object) return nullptr;
        if (name != objectJson.end()) object->name = objectName;
    } else {
        object = &scene->CreateObject(objectName, parent);
    }
    // Switches to the name the object really has, so errors and child paths match what references
    // use: an unnamed "objects[3]" becomes "GameObject" from here on.
    objectPath = JoinPath(parentPath, object->name);
    if (!parent) {
        roots.push_back(&object->transform());
        if (onRoot && roots.size() == 1) onRoot(*object);
    }

    // An unknown key is only reported; the known ones beside it still apply.
    for (auto it = objectJson.begin(); it != objectJson.end(); ++it)
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end()) {
            FieldScope field(*this, it.key());
            Error("unknown key of an object");
        }
    ReadObjectKeys(objectJson, *object);
    if (auto it = objectJson.find("components"); it != objectJson.end()) {
        FieldScope field(*this, "components");
        if (!it->is_array()) {
            ReadExpected(*this, "a list of components", *it);
        } else {
            // The last argument tells ReadComponent that the object is a template copy and may
            // already have the component.
            for (std::size_t i = 0; i < it->size(); ++i) ReadComponent(*object, (*it)[i], i, objectJson.contains("template"));
        }
    }
    // A copy of the path: building each child moves objectPath on.
    if (auto it = objectJson.find("children"); it != objectJson.end())
        BuildChildren(*it, &object->transform(), std::string(objectPath), depth + 1);
    return object;
}

// Handles both lists: a null parent means the scene's "objects", otherwise an object's "children".
// A refused entry doesn't stop the loop, so its siblings still load.
void FileLoad::BuildChildren(const Json& list, Transform* parent, std::string parentPath, int depth) {
    if (!list.is_array()) {
        // The path may still name an object built earlier, so it is set back to the owner of the
        // list before the error is reported.
        objectPath = parentPath;
        FieldScope field(*this, parent ? "children" : "objects");
        ReadExpected(*this, "a list of objects", list);
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i)
        BuildObject(list[i], parent, parentPath, "GameObject", fmt::format("{}[{}]", parent ? "children" : "objects", i),
                    depth);
}

SceneObject* FileLoad::PlaceTemplate(const Json& value, Transform* parent) {
    FieldScope field(*this, "template");
    const std::string* text = value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
    // The size test comes before the character test, so empty text is never indexed, and a lone
    // "@" is refused because no path would be left.
    if (!text || text->size() < 2 || (*text)[0] != '@') {
        ReadExpected(*this, "a template path \"@path\"", value);
        return nullptr;
    }
    std::string whyNot;
    SceneObject* original = Resources::FindTemplate(std::string_view(*text).substr(1), whyNot, Resources::TemplateUse::Copy);
    if (!original) {
        Error(fmt::format("missing template '{}': {}", *text, whyNot));
        return nullptr;
    }
    SceneObject& copy = Engine::Current().Instantiate(*original, *scene, parent);
    // Sets the name outright, so paths through the copy don't depend on how Instantiate names
    // things. BuildObject replaces it afterwards if the entry has a "name".
    copy.name = original->name;
    return &copy;
}

// Applies the keys that belong to the object itself. An absent key changes nothing, which is how a
// template copy keeps its own tag, layer and transform.
void FileLoad::ReadObjectKeys(const Json& objectJson, SceneObject& object) {
    if (auto it = objectJson.find("active"); it != objectJson.end()) {
        FieldScope field(*this, "active");
        bool active = true;
        if (FieldCodec<bool>::Read(*it, active, *this)) object.SetActive(active);
    }
    if (auto it = objectJson.find("tag"); it != objectJson.end()) {
        FieldScope field(*this, "tag");
        FieldCodec<std::string>::Read(*it, object.tag, *this);
    }
    if (auto it = objectJson.find("layer"); it != objectJson.end()) {
        FieldScope field(*this, "layer");
        if (it->is_string()) {
            // Layer names come from the settings in force at this moment, so those must be
            // installed before a scene that uses its own names is loaded.
            const int layer = Settings::Current().LayerIndex(it->get_ref<const std::string&>());
            if (layer >= 0) object.layer = layer;
            else Error(fmt::format("unknown layer '{}' (layer names are in the settings)", it->get_ref<const std::string&>()));
        } else {
            int layer = 0;
            if (FieldCodec<int>::Read(*it, layer, *this)) {
                // 8 is stored and 32 is an error that leaves the object's layer as it was.
                if (layer >= 0 && layer < Settings::kLayerCount) object.layer = layer;
                else Error(fmt::format("layer {} is not within 0..31", layer));
            }
        }
    }
    Transform& transform = object.transform();
    if (auto it = objectJson.find("position"); it != objectJson.end()) {
        FieldScope field(*this, "position");
        // Starts from the current value and is written back only after a successful read, so a bad
        // entry leaves the transform alone. Rotation and scale work the same way.
        Vector3 position = transform.localPosition();
        if (FieldCodec<Vector3>::Read(*it, position, *this)) transform.SetLocalPosition(position);
    }
    if (auto it = objectJson.find("rotation"); it != objectJson.end()) {
        FieldScope field(*this, "rotation");
        Quaternion rotation = transform.localRotation();
        if (ReadRotation(*it, rotation, *this)) transform.SetLocalRotation(rotation);
    }
    if (auto it = objectJson.find("scale"); it != objectJson.end()) {
        FieldScope field(*this, "scale");
        Vector3 scale = transform.localScale();
        if (FieldCodec<Vector3>::Read(*it, scale, *this)) transform.SetLocalScale(scale);
    }
}

// Finds or adds the component an entry describes, then fills in its fields. The inner block holds
// the list index in the field path only while the type is still in doubt.
void FileLoad::ReadComponent(SceneObject& object, const Json& entry, std::size_t index, bool placed) {
    const ComponentType* type = nullptr;
    {
        FieldScope at(*this, index);
        if (!entry.is_object()) {
            ReadExpected(*this, "a component {\"type\": ...}", entry);
            return;
        }
        auto typeName = entry.find("type");
        if (typeName == entry.end() || !typeName->is_string()) {
            Error("a component needs \"type\": its component type name");
            return;
        }
        const std::string& name = typeName->get_ref<const std::string&>();
        type = ComponentTypes::Find(name);
        if (!type) {
            Error(name == "Transform" ? "the Transform is set by \"position\", \"rotation\" and \"scale\", not added"
                                      : fmt::format("unknown component type '{}'", name));
            return;
        }
        if (!type->add) {
            Error(fmt::format("'{}' cannot be added from scene data", name));
            return;
        }
    }
    Component* component = nullptr;
    // On a template copy, an entry changes the component already there. Two entries of one type
    // then both reach the same component, while on an ordinary object each entry adds its own. If
    // the copy has several of the type, the last one is taken.
    if (placed)
        for (const auto& existing : object.Components())
            if (&existing->type() == type) component = existing.get();
    if (!component) component = &type->add(object);

    // Field errors name the component type rather than its place in the list.
    const std::string componentsPath = FieldPath();
    // Replaces the path instead of extending it, so an error reads "Camera.enabled". The saved
    // path must be put back at the end, or the next entry's errors would start from this
    // component's name.
    SetFieldPath(type->name);
    if (auto it = entry.find("enabled"); it != entry.end()) {
        FieldScope field(*this, "enabled");
        bool enabled = true;
        if (FieldCodec<bool>::Read(*it, enabled, *this)) component->SetEnabled(enabled);
    }
    ReadFields(*component, Reflection::Find(type->id), entry);
    SetFieldPath(componentsPath);
}

// Hands each key to the field of that name. With a null `type`, every key that isn't skipped is
// reported as unknown. One bad field doesn't stop the others.
void FileLoad::ReadFields(Object& owner, const TypeInfo* type, const Json& entry) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        // These keys were already used by the caller. In a data asset, "enabled" has no special
        // meaning and is looked up like any other field.
        if (it.key() == "type" || (scope != Scope::Asset && it.key() == "enabled")) continue;
        FieldScope at(*this, it.key());
        const FieldInfo* field = type ? type->FindField(it.key()) : nullptr;
        if (!field) {
            Error("unknown field");
            continue;
        }
        field->read(owner, it.value(), *this);
    }
}

void FileLoad::ResolveDeferred() {
    // Index loop: a step may load another file, never this one, but be safe about growth.
    for (std::size_t i = 0; i < deferred.size(); ++i) {
        // The entry is moved out first, because a step that queues another may reallocate the
        // vector and would leave a reference into it dangling. The size is read again on each
        // round, so added steps run too.
        Deferred entry = std::move(deferred[i]);
        objectPath = std::move(entry.objectPath);
        SetFieldPath(std::move(entry.fieldPath));
        entry.step();
    }
    deferred.clear();
    objectPath.clear();
    SetFieldPath({});
}

// Runs a load; a failure the loader did not foresee is still one error line, not a crash.
template <typename Load>
auto Guarded(std::string_view fileLabel, Load&& load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::exception& exception) {
        Log::Error("{}: could not be loaded: {}", fileLabel, exception.what());
        return {};
    }
}

std::optional<Json> ParseObject(std::string_view text, std::string_view fileLabel, std::string_view what) {
    std::optional<Json> json = ParseJson(text, fileLabel);
    if (json && !json->is_object()) {
        Log::Error("{}: {} is a JSON object", fileLabel, what);
        return std::nullopt;
    }
    return json;
}

}  // namespace

void LogDataError(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view message) {
    std::string line(file);
    for (std::string_view part : {objectPath, field, message})
        if (!part.empty()) line += fmt::format(": {}", part);
    Log::Error(line);
}

bool SceneLoader::LoadSceneFile(const std::filesystem::path& file, Scene& scene) {
    std::string text;
    std::string whyNot;
    if (!ReadTextFile(file, text, whyNot)) {
        Log::Error("{}: {}", file.string(), whyNot);
        return false;
    }
    return LoadSceneText(text, file.string(), scene);
}

// True means the file was read as a scene, not that it had no errors: a wrong field or unknown
// component is logged and the result is still true.
bool SceneLoader::LoadSceneText(std::string_view text, std::string_view fileLabel, Scene& scene) {
    return Guarded(fileLabel, [&] {
        std::optional<Json> json = ParseObject(text, fileLabel, "a scene file");
        if (!json) return false;
        auto objects = json->find("objects");
        if (objects == json->end()) {
            Log::Error("{}: a scene file is {{\"objects\": [...]}}", fileLabel);
            return false;
        }
        FileLoad load(fileLabel, &scene, FileLoad::Scope::Scene);
        for (auto it = json->begin(); it != json->end(); ++it)
            if (it.key() != "objects") {
                FieldScope scope(load, it.key());
                load.Error("unknown key of a scene file");
            }
        // With no parent and an empty path, each entry becomes a root.
        load.BuildChildren(*objects, nullptr, "", 0);
        // Must follow the whole list, since a reference in the first object may name the last one.
        load.ResolveDeferred();
        return true;
    });
}

SceneObject* SceneLoader::LoadTemplate(const Json& json, std::string_view fileLabel, std::string_view defaultName,
                                       Scene& scene, const std::function<void(SceneObject&)>& onRoot) {
    return Guarded(fileLabel, [&]() -> SceneObject* {
        FileLoad load(fileLabel, &scene, FileLoad::Scope::Template);
        load.onRoot = onRoot;
        // The empty label leaves the object part out of errors raised before the root has a name.
        // Being the only root, it is where every plain reference in the template starts.
        SceneObject* root = load.BuildObject(json, nullptr, "", defaultName, "", 0);
        load.ResolveDeferred();
        return root;
    });
}

std::unique_ptr<DataAsset> SceneLoader::LoadAsset(const Json& json, std::string_view fileLabel,
                                                  const std::function<void(DataAsset&)>& onCreated) {
    return Guarded(fileLabel, [&]() -> std::unique_ptr<DataAsset> {
        auto typeName = json.find("type");
        if (!json.is_object() || typeName == json.end() || !typeName->is_string()) {
            Log::Error("{}: a data asset is {{\"type\": \"<data asset type>\", ...}}", fileLabel);
            return nullptr;
        }
        const std::string& name = typeName->get_ref<const std::string&>();
        const TypeInfo* type = Reflection::Find(name);
        if (!type || !type->createAsset) {
            Log::Error("{}: type: '{}' is not a data asset type", fileLabel, name);
            return nullptr;
        }
        std::unique_ptr<DataAsset> asset = type->createAsset();
        // The asset is announced while its fields are still unread, so the callback can register
        // it but must not rely on its contents. Ownership stays here until the return.
        if (onCreated) onCreated(*asset);
        FileLoad load(fileLabel, nullptr, FileLoad::Scope::Asset);
        load.ReadFields(*asset, type, json);
        load.ResolveDeferred();
        return asset;
    });
}

void SceneLoader::InstallSceneBuilder(SceneManager& scenes) {
    scenes.SetSceneBuilder([](Scene& scene) {
        // Looked up on each build rather than at installation, so scenes come from whichever
        // Resources is installed at that time.
        Resources* resources = Resources::Installed();
        if (!resources) {
            Log::Error("Scene '{}' cannot be loaded: no assets folder is open", scene.name());
            return false;
        }
        return LoadSceneFile(resources->SceneFile(scene.name()), scene);
    });
}

}  // namespace engine
