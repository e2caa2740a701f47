#pragma once
// The bot at the owners' doors: once a level's bags are emptied it knocks on that level's owner
// door and, by its mode, talks to the owner and takes the deal when offered (deal), opens the
// conversation and leaves (leave), or waits for the owner to go back inside (timeout). It also
// steps out of any conversation it opened by mistake, say by tapping a passer-by.
#include <string>

namespace game {
class DoorInteraction;
class GameManager;
}  // namespace game

namespace app {

class BotHands;

enum class DoorsMode { Deal, Timeout, Leave, None };
// "deal", "timeout", "leave" or "none"; false for anything else.
bool ParseDoorsMode(const std::string& text, DoorsMode& mode);

class AutoplayDoors {
public:
    AutoplayDoors(BotHands& botHands, DoorsMode doorsMode) : hands(botHands), mode(doorsMode) {}

    // A new level: its door is still to be visited.
    void NewLevel();
    // Takes this frame when the doors want it; false leaves the frame to the rest of the bot.
    bool Step(game::GameManager& session);

private:
    enum class Phase { Pending, Knock, OwnerComing, TalkToOwner, InConversation, WaitForTimeout, Done };

    bool LeaveStrayConversation();
    void Knock(game::DoorInteraction& door);
    void WaitForOwner(const game::GameManager& session);
    void TalkToOwner(const game::GameManager& session);
    void Converse();
    void WaitForTimeout(const game::GameManager& session, game::DoorInteraction& door);
    bool AimAndTap(bool ready);

    BotHands& hands;
    DoorsMode mode;
    Phase phase = Phase::Pending;
    int phaseFrames = 0;
    std::string doorName;
    bool ownerCame = false;  // the owner stood at the door since the knock
};

}  // namespace app
