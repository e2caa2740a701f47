#pragma once
// The daily-bonus dialog: a row of day tiles of which only the next one is claimable, a claim
// that starts a cool-down of some hours on the device's wall clock, a result dialog, and the
// remaining-time line while the cool-down runs. The cool-down end ("FutureDate", the date-time's
// text in the device's culture) and the next day ("CurrentItem") survive restarts; text that
// does not read back (say after a change of language) makes the reward claimable at once.
// A claim pays the claimed day's coins into the wallet; during the cool-down no tile is claimable.
#include "engine/app/WallClock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class Daily_Reward final : public engine::Component {
public:
    enum class item_Type { None = 0, Coins = 1, Cash = 2, Gems = 3, Medikit = 4, Armors = 5, Missiles = 6, AirStrikes = 7 };

    // One day tile, in day order.
    struct Get_Daily_Bonus {
        item_Type selected_Item = item_Type::None;
        int bonus_Quantity = 0;  // coins for a Coins or Cash day
        engine::Ref<engine::SceneObject> bonus_Button;  // with a Button and an Image
        std::string bonus_day_string;
        engine::Ref<engine::TextLabel> bonus_day_Text;
        engine::Ref<engine::TextLabel> bonus_Quantity_Text;  // shows bonus_Quantity on the tile
        engine::Ref<engine::Sprite> noraml_Sprite;  // not yet claimed in this cycle
        engine::Ref<engine::Sprite> claim_Sprite;   // claimed in this cycle
        engine::Ref<engine::Sprite> reward_Sprite;  // shown in the result dialog
    };

    static constexpr const char* kRemainingTime = "daily_remaining_time";  // string table key

    // Set in the scene.
    engine::Ref<engine::SceneObject> Daily_Bonus_Dialouge;
    engine::Ref<engine::SceneObject> Reward_Dialouge;
    engine::Ref<engine::TextLabel> Dialouge_Text_Heading;
    engine::Ref<engine::TextLabel> Dialouge_Text_Description;
    engine::Ref<engine::Image> Reward_Image;
    engine::Ref<engine::TextLabel> claim_reward_text;
    engine::Ref<engine::TextLabel> timer_text;
    std::vector<Get_Daily_Bonus> ref_Get_Daily_Bonus;
    engine::Ref<engine::Animator> ref_Dialogue;  // plays "Backward" as the dialog closes

    // Runtime.
    engine::LocalDateTime FutureDate;  // the end of the cool-down
    engine::LocalDateTime CurrentDate;
    bool canClaimReward = false;
    bool isrewardClaimed = false;
    bool isRewardedDialougeActive = true;  // false while a success dialog waits for OK
    int button_Clicked_Id = 0;

    // Bound to the dialog's buttons.
    void ButtonId(int iD);
    // The claim; `hours` is the cool-down length.
    void StartCounter(int hours);
    // "Back" closes the daily-bonus dialog, "OK" the result dialog, 0.1 s after the press.
    void ButtonClicked(const std::string& name);
    void Set_Reward_Item(int value);
    static int Get_Reward_Item();

    // "5:7:9": hours (without days), minutes and seconds left, without leading zeros.
    static std::string RemainingText(std::int64_t milliseconds);

    void Start() override;
    void Update() override;

private:
    void CheckDailyBonus();
    void changeSprite();
    void SetDate(const engine::LocalDateTime& end);
    void HandlingTheBonuses();
    // Pays the claimed day into the wallet; the other kinds of day have nothing to pay here.
    void addInventory(const Get_Daily_Bonus& day);
    void RewardHandler();
    void _Disable();
    engine::Routine butttonClick(std::string name);
    engine::Routine DisableAfter(float seconds);

    bool timeRunningLogged = false;
    bool tilesClaimable = false;  // the claimability the tiles show, redrawn when it changes
};

}  // namespace game
