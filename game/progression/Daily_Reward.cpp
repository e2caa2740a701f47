/*
 * Runs a daily reward calendar: one day's tile can be claimed at a time, and each claim starts a
 * cool-down. The end of the cool-down and the current day's index live in the preference store, so
 * both carry over between sessions. Update compares the clock with FutureDate and redraws the
 * tiles when claimability changes. StartCounter makes the claim: it stores the new end date,
 * advances the day, opens the result dialog and then pays the coins.
 */
#include "game/progression/Daily_Reward.h"

#include "engine/anim/Animator.h"
#include "engine/app/DateTimeText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CoinHandler.h"

#include <fmt/format.h>
#include <limits>

namespace game {
namespace {

// String table keys of the result dialog.
constexpr const char* kFailedHeading = "daily_failed_heading";
constexpr const char* kFailedText = "daily_failed_text";
constexpr const char* kSuccessHeading = "daily_success_heading";
constexpr const char* kSuccessText = "daily_success_text";
constexpr float kCloseAnimationSeconds = 0.4f;

// The earliest moment: a cool-down that ended long ago.
engine::LocalDateTime Earliest() {
    // Only unixMilliseconds is compared, so the other fields can stay at their defaults. Update
    // subtracts the current time from FutureDate only while the cool-down lasts, so this minimum
    // never enters that subtraction, where it would overflow.
    engine::LocalDateTime earliest;
    earliest.unixMilliseconds = std::numeric_limits<std::int64_t>::min();
    return earliest;
}

// Empty text means no cool-down is stored and is not worth a warning. Unreadable text is logged,
// and both come back as a date already past.
engine::LocalDateTime ReadDate(const std::string& text) {
    if (auto parsed = engine::DateTimeText::Parse(text)) return *parsed;
    if (!text.empty()) engine::Log::Warning("Daily reward: stored date '{}' does not read; the reward is claimable", text);
    return Earliest();
}

void Show(const engine::Ref<engine::TextLabel>& label, bool shown) {
    if (label) label->object().SetActive(shown);
}

}  // namespace

// Fields are not zero-padded: 3,725,000 ms is 3725 seconds and reads "1:2:5".
std::string Daily_Reward::RemainingText(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return fmt::format("{}:{}:{}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void Daily_Reward::Start() {
    isRewardedDialougeActive = true;
    button_Clicked_Id = 0;
    if (Reward_Dialouge) Reward_Dialouge->SetActive(false);
    if (Reward_Image) Reward_Image->SetEnabled(false);
    FutureDate = ReadDate(engine::PrefStore::Current().GetString(keys::FutureDate));
    CurrentDate = engine::WallClock::Now();
    // The comparison is strict, so a cool-down ending at this very millisecond still counts as
    // running. Update uses the same test.
    canClaimReward = CurrentDate.unixMilliseconds > FutureDate.unixMilliseconds;
    CheckDailyBonus();
}

void Daily_Reward::Update() {
    CurrentDate = engine::WallClock::Now();
    if (CurrentDate.unixMilliseconds > FutureDate.unixMilliseconds) {
        canClaimReward = true;
        timeRunningLogged = false;
        Show(claim_reward_text, true);
        Show(timer_text, false);
        // Tiles are redrawn only on the change to claimable, not on each frame that follows.
        if (!tilesClaimable) CheckDailyBonus();
        return;
    }
    // False from a successful claim until the result dialog's OK, which holds back the switch to
    // the countdown text for that time.
    if (isRewardedDialougeActive) {
        Show(claim_reward_text, false);
        Show(timer_text, true);
        if (timer_text)
            timer_text->text = engine::FormatText(
                kRemainingTime, RemainingText(FutureDate.unixMilliseconds - CurrentDate.unixMilliseconds));
        canClaimReward = false;
    }
    // Catches the opposite change, such as the device clock being set back after the tiles had
    // become claimable.
    if (canClaimReward != tilesClaimable) CheckDailyBonus();
    // Once per cool-down seen, not every frame: a line a frame would drown the log.
    if (!timeRunningLogged) engine::Log::Info("time is running");
    timeRunningLogged = true;
}

void Daily_Reward::ButtonId(int iD) {
    button_Clicked_Id = iD;
    engine::Log::Info("The button id = {}", iD);
}

void Daily_Reward::StartCounter(int hours) {
    // A press during the cool-down only opens the failure dialog; the stored date and the day
    // index stay as they are.
    if (!canClaimReward) {
        isrewardClaimed = false;
        RewardHandler();
        return;
    }
    canClaimReward = false;
    // Read before HandlingTheBonuses moves the index on; reading it later would pay for the
    // following day.
    const int claimed = Get_Reward_Item();
    engine::PrefStore::Current().SetString(keys::FutureDate, "");
    // Whole seconds: the stored text has no fraction.
    const std::int64_t end = engine::WallClock::Now().unixMilliseconds + std::int64_t(hours) * 3600 * 1000;
    // Rebuilding the time from its calendar fields drops the milliseconds, so an end at
    // 12:00:05.750 becomes 12:00:05. The hours were widened to 64 bits beforehand, since 597 hours
    // in milliseconds already exceeds a 32-bit int.
    const engine::LocalDateTime exact = engine::WallClock::FromUnixMilliseconds(end);
    SetDate(engine::WallClock::FromLocal(exact.year, exact.month, exact.day, exact.hour, exact.minute, exact.second));
    // Needs the new index stored before CheckDailyBonus draws the tiles from it.
    HandlingTheBonuses();
    CheckDailyBonus();
    // The day that was claimable is the one paid, whichever tile the press came from.
    if (claimed >= 0 && claimed < int(ref_Get_Daily_Bonus.size())) addInventory(ref_Get_Daily_Bonus[size_t(claimed)]);
}

void Daily_Reward::addInventory(const Get_Daily_Bonus& day) {
    // Coins and Cash are both credited to the one coin wallet.
    if (day.selected_Item != item_Type::Coins && day.selected_Item != item_Type::Cash) {
        engine::Log::Warning("Daily reward: {} has nothing this game can pay; no coins credited", day.bonus_day_string);
        return;
    }
    auto& wallet = Game_Controller::Instance().coinHandler;
    if (!wallet) {
        engine::Log::Warning("Daily reward: no wallet in this scene; {} coins not credited", day.bonus_Quantity);
        return;
    }
    wallet->AddCoins(day.bonus_Quantity);
}

void Daily_Reward::SetDate(const engine::LocalDateTime& end) {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetString(keys::FutureDate, engine::DateTimeText::Format(end));
    // Reading the text back gives this session the same end date that Start will parse next time.
    FutureDate = ReadDate(store.GetString(keys::FutureDate));
}

void Daily_Reward::HandlingTheBonuses() {
    const int count = int(ref_Get_Daily_Bonus.size());
    // Set_Reward_Item adds its argument, so a reset to 0 is made by passing the negated index.
    // With seven days, index 3 gets +1 and becomes 4, while index 6 gets -6 and becomes 0.
    Set_Reward_Item(Get_Reward_Item() >= count - 1 ? -Get_Reward_Item() : 1);
    isrewardClaimed = true;
    RewardHandler();
}

void Daily_Reward::RewardHandler() {
    if (Reward_Dialouge) Reward_Dialouge->SetActive(true);
    if (Reward_Image) Reward_Image->SetEnabled(isrewardClaimed);
    if (Dialouge_Text_Heading)
        Dialouge_Text_Heading->text = engine::Text(isrewardClaimed ? kSuccessHeading : kFailedHeading);
    if (Dialouge_Text_Description)
        Dialouge_Text_Description->text = engine::Text(isrewardClaimed ? kSuccessText : kFailedText);
    // A refusal leaves the flag alone, so the countdown goes on updating behind the failure
    // dialog.
    if (isrewardClaimed) isRewardedDialougeActive = false;
}

// Draws the tiles from the stored index and canClaimReward, so both must be up to date before the
// call. Only the current day's button can be pressed, and only while a claim is open.
void Daily_Reward::CheckDailyBonus() {
    const int current = Get_Reward_Item();
    for (size_t j = 0; j < ref_Get_Daily_Bonus.size(); ++j) {
        const Get_Daily_Bonus& day = ref_Get_Daily_Bonus[j];
        if (auto* button = day.bonus_Button ? day.bonus_Button->GetComponent<engine::Button>() : nullptr)
            button->interactable = canClaimReward && int(j) == current;
        if (day.bonus_day_Text) day.bonus_day_Text->text = day.bonus_day_string;
        if (day.bonus_Quantity_Text)
            day.bonus_Quantity_Text->text = day.bonus_Quantity > 0 ? std::to_string(day.bonus_Quantity) : "";
    }
    // Records the state just drawn, which Update compares with canClaimReward.
    tilesClaimable = canClaimReward;
    changeSprite();
}

void Daily_Reward::changeSprite() {
    const int current = Get_Reward_Item();
    for (size_t j = 0; j < ref_Get_Daily_Bonus.size(); ++j) {
        const Get_Daily_Bonus& day = ref_Get_Daily_Bonus[j];
        if (auto* image = day.bonus_Button ? day.bonus_Button->GetComponent<engine::Image>() : nullptr)
            image->sprite = int(j) >= current ? day.noraml_Sprite : day.claim_Sprite;
        // Each claimed day overwrites the last, so the image ends on the most recent one: with
        // index 3, days 0 to 2 are claimed and day 2's sprite remains. At index 0 the image is
        // left unchanged.
        if (int(j) < current && Reward_Image) Reward_Image->sprite = day.reward_Sprite;
    }
}

void Daily_Reward::ButtonClicked(const std::string& name) { StartRoutine(butttonClick(name)); }

// The name is taken by value because the routine resumes after the wait, when the caller's string
// may be gone.
engine::Routine Daily_Reward::butttonClick(std::string name) {
    co_await engine::Wait(0.1f);
    if (name == "Back") {
        if (ref_Dialogue) {
            ref_Dialogue->SetEnabled(true);
            ref_Dialogue->Play("Backward");
        }
        StartRoutine(DisableAfter(kCloseAnimationSeconds));
        if (Daily_Bonus_Dialouge) Daily_Bonus_Dialouge->SetActive(false);
    } else if (name == "OK") {
        if (Reward_Dialouge) Reward_Dialouge->SetActive(false);
        // Lets Update show the countdown again after a successful claim.
        isRewardedDialougeActive = true;
    }
}

engine::Routine Daily_Reward::DisableAfter(float seconds) {
    co_await engine::Wait(seconds);
    _Disable();
}

void Daily_Reward::_Disable() {
    if (ref_Dialogue) ref_Dialogue->SetEnabled(false);
    if (Daily_Bonus_Dialouge) Daily_Bonus_Dialouge->SetActive(false);
}

void Daily_Reward::Set_Reward_Item(int value) {
    // Adds to the stored index instead of replacing it; callers pass a difference.
    engine::PrefStore::Current().SetInt(keys::CurrentItem, Get_Reward_Item() + value);
}

int Daily_Reward::Get_Reward_Item() { return engine::PrefStore::Current().GetInt(keys::CurrentItem, 0); }

}  // namespace game
