#pragma once
// What a door asks of the owner behind it: switch the owner's walking on or off.
namespace game {

class IOwner {
public:
    virtual ~IOwner() = default;
    virtual void AgentState(bool state) = 0;
};

}  // namespace game
