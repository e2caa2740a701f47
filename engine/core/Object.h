#pragma once
// Base of everything a Ref can point at: scene objects, components, data assets.
#include <memory>

namespace engine {

class Object;

// Shared between an object and every Ref to it; the object clears it when it dies.
struct ObjectLife {
    Object* target = nullptr;
};

class Object {
public:
    Object() : life(std::make_shared<ObjectLife>(ObjectLife{this})) {}
    virtual ~Object() { life->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectLife>& Life() const { return life; }

private:
    std::shared_ptr<ObjectLife> life;
};

}  // namespace engine
