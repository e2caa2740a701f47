#pragma once
// Every preference key the game reads or writes, spelled exactly as stored. Keys are
// case-sensitive: "SelectedLevel" (the session's) and "selectedLevel" (the level list's) are two
// values with two owners, as are "TotalLevels" and "totalLevels".
#include <array>
#include <string>
#include <string_view>

namespace game::keys {

// Level session and trash.
inline constexpr std::string_view GameStart = "GameStart";
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view TotalLevels = "TotalLevels";
inline constexpr std::string_view InventoryData = "InventoryData";
inline constexpr std::string_view TrunkPointArrow = "trunkPointArrow";
inline constexpr std::string_view Objective = "Objective";
// int, 0 to 4: how many of the first level's hints (trunk, trash, dump site, cash) were followed.
// Kept by the game-over wipe: the hints are once per installation, not once per game.
inline constexpr std::string_view GuideStep = "GuideStep";

// Suffixes of the per-level prefix "Level_{0}".
inline constexpr std::string_view InitialPosSuffix = "_InitialPos";
inline constexpr std::string_view ObjectiveIndexSuffix = "_ObjectiveIndex";
inline constexpr std::string_view DumpingAreaActiveSuffix = "_DumpingAreaActive";
inline constexpr std::string_view PlayerPosXSuffix = "_PlayerPosX";
inline constexpr std::string_view PlayerPosYSuffix = "_PlayerPosY";
inline constexpr std::string_view PlayerPosZSuffix = "_PlayerPosZ";
inline constexpr std::string_view PlayerRotXSuffix = "_PlayerRotX";
inline constexpr std::string_view PlayerRotYSuffix = "_PlayerRotY";
inline constexpr std::string_view PlayerRotZSuffix = "_PlayerRotZ";
inline constexpr std::string_view PlayerRotWSuffix = "_PlayerRotW";
// Marker, value 1: the level's cash was taken (paid) and the level advance is due.
inline constexpr std::string_view CashTakenSuffix = "_CashTaken";

// "Level_{0}" with the level index.
std::string LevelPrefix(int level);
// "Game_{0}_Trash_{1}": the state of one spawn entry (1 or absent lying, 0 in the bin, -1 dumped).
std::string TrashKey(int level, int entry);

// Shop mode.
inline constexpr std::string_view FirstTimeObjective = "FirstTimeObjective";

// Doors, owners and NPCs: "{prefix}{door type}" and "NPCState_{object name}".
inline constexpr std::string_view DoorInteractionPrefix = "Door_Interaction_";
inline constexpr std::string_view DoorOpenStatePrefix = "Door_OpenState_";
inline constexpr std::string_view DoorSimpleActivePrefix = "Door_SimpleActive_";
inline constexpr std::string_view DoorActivePrefix = "Door_Active_";
inline constexpr std::string_view NPCStatePrefix = "NPCState_";
inline constexpr std::string_view ShopOwnerData = "ShopOwnerData";
inline constexpr std::string_view LibraryOwnerData = "LibraryOwnerData";
inline constexpr std::string_view RestaurantOwnerData = "RestaurantOwnerData";
inline constexpr std::string_view GarageOwnerData = "GarageOwnerData";
inline constexpr std::string_view HouseOwnerData = "HouseOwnerData";

// Mode, levels and menus.
inline constexpr std::string_view SelectedModeKey = "selectedModeKey";
inline constexpr std::string_view ModePlayed = "ModePlayed";
inline constexpr std::string_view LevelListSelectedLevel = "selectedLevel";
inline constexpr std::string_view LevelListTotalLevels = "totalLevels";
inline constexpr std::string_view LevelsUnlocked = "levelsUnlocked";
inline constexpr std::string_view FirstTime = "FirstTime";

// Wallet, player level, clock and reward.
inline constexpr std::string_view CurrentCoins = "CurrentCoins";
inline constexpr std::string_view PlayerLevel = "PlayerLevel";
inline constexpr std::string_view PlayerSliderValue = "PlayerSliderValue";
inline constexpr std::string_view TimerStarted = "TimerStarted";
inline constexpr std::string_view CurrentDay = "CurrentDay";
inline constexpr std::string_view ElapsedTime = "ElapsedTime";
inline constexpr std::string_view LastSavedTime = "LastSavedTime";
inline constexpr std::string_view FutureDate = "FutureDate";
inline constexpr std::string_view CurrentItem = "CurrentItem";

// Car and hand selection; "Owned" follows the object's name.
inline constexpr std::string_view SelectedPlayerCarIndex = "SelectedPlayerCarIndex";
inline constexpr std::string_view SelectedPlayerHandIndex = "SelectedPlayerHandIndex";
inline constexpr std::string_view OwnedSuffix = "Owned";

// Settings: 0 means on, so an absent key means on.
inline constexpr std::string_view MusicValue = "MusicValue";
inline constexpr std::string_view SoundValue = "SoundValue";
inline constexpr std::string_view HapticsValue = "HapticsValue";
inline constexpr std::string_view GraphicQuality = "GraphicQuality";
inline constexpr std::string_view ScreenResolution = "ScreenResolution";
inline constexpr std::string_view LookSensitivity = "lookSensitivity";
// For the player's eyes and ears, so a game over keeps them: a percentage, and 1 for captions on.
inline constexpr std::string_view TextSize = "TextSize";
inline constexpr std::string_view Captions = "Captions";

// What the game-over reset keeps; every other key is deleted.
inline constexpr std::array<std::string_view, 13> KeptOnGameOver = {
    CurrentDay,  ElapsedTime,       LastSavedTime,   TotalLevels, GameStart, FirstTime, CurrentCoins,
    PlayerLevel, PlayerSliderValue, SelectedModeKey, GuideStep,   TextSize,  Captions};

}  // namespace game::keys
