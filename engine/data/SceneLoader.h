#pragma once
// Builds scene objects from scene files, templates and data assets from their files.
//
// A scene file (assets/scenes/<Name>.json):
//   { "objects": [ <object>, ... ] }
// An object:
//   { "name": "Joint", "active": true, "tag": "Player", "layer": "Player" | 8,
//     "position": [x, y, z], "rotation": [ex, ey, ez] (Euler degrees) | {x, y, z, w}, "scale": [x, y, z],
//     "components": [ { "type": "Camera", "enabled": true, "<field>": <value>, ... } ],
//     "children": [ <object>, ... ] }
// A template placed in a scene: an object with "template": "@Templates/Bottle". The copy keeps
// the template root's name unless "name" is given; the other keys apply on top of the copy, and
// a component entry whose type the copy's root already has sets fields on that component.
// A template file (resources/<path>.json) is one object; its name defaults to the file's name.
// A data asset file (resources/<path>.json): { "type": "LevelTrashData", "<field>": <value> }.
//
// References: a plain string is an object path in the same file ("Canvas/ObjectivePanel/Text",
// from a root of the scene, or from the template's root, its name included); "@path" is a
// resource. Loading has two passes: every object and component is created and every value field
// set, then references and designer-bound calls resolve, so forward references work. Call it
// between Scene::BeginConstruction and EndConstruction (the SceneManager does), so creation
// notices come after everything exists.
//
// Bad data never stops a load: each problem is one error line
// "<file>: <object path>: <Component.field>: <what is wrong>", and the rest still loads.
#include "engine/data/DataAsset.h"
#include "engine/data/JsonValue.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneManager;
class SceneObject;

// "<file>: <object path>: <field>: <message>", the parts that are empty left out.
void LogDataError(std::string_view file, std::string_view objectPath, std::string_view field, std::string_view message);

class SceneLoader {
public:
    // False (after an error line) when the file cannot be read or is not a scene file at all.
    static bool LoadSceneFile(const std::filesystem::path& file, Scene& scene);
    static bool LoadSceneText(std::string_view text, std::string_view fileLabel, Scene& scene);

    // A template's object tree (a parsed template file) into `scene`, a template store. `onRoot`
    // is told about the root as soon as it exists, before references resolve, so references
    // back to it work.
    static SceneObject* LoadTemplate(const Json& json, std::string_view fileLabel, std::string_view defaultName,
                                     Scene& scene, const std::function<void(SceneObject&)>& onRoot = {});

    // A data asset from a parsed data asset file; `onCreated` is told before its fields are read.
    static std::unique_ptr<DataAsset> LoadAsset(const Json& json, std::string_view fileLabel,
                                                const std::function<void(DataAsset&)>& onCreated = {});

    // The SceneManager's builder: a scene named N is assets/scenes/N.json of the current Resources.
    static void InstallSceneBuilder(SceneManager& scenes);
};

}  // namespace engine
