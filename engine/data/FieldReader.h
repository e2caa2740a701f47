#pragma once
// What reading a designer field needs from the file it comes from. The scene loader implements
// it; field codecs (FieldCodec.h) use it to report errors at the current field, to put off
// reference resolution until every object of the file exists, and to resolve references.
#include "engine/data/RefTarget.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader {
public:
    virtual ~FieldReader() = default;

    // One bad value: logged with the file, the object path and FieldPath(). Always false, so a
    // codec can `return reader.Error(...)`.
    virtual bool Error(std::string_view message) = 0;

    // Runs `step` once every object of the file exists (the second pass), with this field path.
    virtual void Defer(std::function<void()> step) = 0;
    // Steps deferred since `mark` are dropped: their field was restored after an error.
    virtual std::size_t DeferMark() const = 0;
    virtual void DropDeferredSince(std::size_t mark) = 0;

    // A reference's text: an object path in the file ("Canvas/ObjectivePanel/Text") or "@path"
    // for a resource. nullptr after an Error naming what did not resolve.
    virtual Object* Resolve(std::string_view text, const RefTarget& target) = 0;

    // The field path in messages: "GameManager.allLevelTrashData[1]".
    void EnterField(std::string_view name);
    void EnterIndex(std::size_t index);
    void Leave();
    const std::string& FieldPath() const { return fieldPath; }
    void SetFieldPath(std::string path) { fieldPath = std::move(path); }

private:
    std::string fieldPath;
    std::vector<std::size_t> lengths;
};

// Enters a field (or list index) for the scope's lifetime.
class FieldScope {
public:
    FieldScope(FieldReader& into, std::string_view name) : reader(into) { reader.EnterField(name); }
    FieldScope(FieldReader& into, std::size_t index) : reader(into) { reader.EnterIndex(index); }
    ~FieldScope() { reader.Leave(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    FieldReader& reader;
};

}  // namespace engine
