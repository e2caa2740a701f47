#pragma once
// Components that want to hear about trigger volumes inherit this beside Component:
//   class DumpZone final : public Component, public TriggerListener { ... };
// Both objects of a pair are told, once a trigger and another collider overlap and at least one
// of them moves with a Rigidbody or is a CharacterController: enter on the first physics step
// they overlap, stay on every further step, exit on the step they no longer do. A collider
// that is disabled, deactivated or destroyed leaves at once: the other side gets its exit then.
// Only listeners that are enabled on active objects are told; the listeners on a collider's
// object hear about it, and so do those on its Rigidbody's object when that is another object.
namespace engine {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace engine
