#pragma once
// A shared piece of designer data loaded by resource path ("GameAssets/Levels/Level0"): an Object
// with reflected fields, read from assets/resources/<path>.json, loaded once and owned by
// Resources. Fields refer to it through Ref<T>, written "@GameAssets/Levels/Level0" in scene data.
//
//     class LevelTrashData final : public DataAsset { public: std::vector<TrashEntry> entries; };
//     Reflect<LevelTrashData>("LevelTrashData").Field("entries", &LevelTrashData::entries);
//
// The file names its type: { "type": "LevelTrashData", "entries": [ ... ] }.
#include "engine/core/Object.h"

#include <string>

namespace engine {

class DataAsset : public Object {
public:
    ~DataAsset() override = default;
    // "GameAssets/Levels/Level0"; empty for an asset made in code.
    const std::string& resourcePath() const { return path; }

private:
    friend class Resources;
    std::string path;
};

}  // namespace engine
