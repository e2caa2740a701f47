#pragma once
// The scene-wide service registry (a service locator): each manager writes its own field on
// creation, everyone else reads it. A scene that lacks a manager leaves its field empty, so every
// reader tests the Ref. Where a scene holds several instances of a kind, the field holds the one
// created last.
#include "engine/core/Ref.h"
#include "game/core/Singleton.h"

#include <string>

namespace sdk {
class FirstPersonController;
}

namespace game {

class MainMenuController;
class CharacterSelectionManager;
class CharacterSelectionDifferentPos;
class TimeLineManager;
class LevelManager;
class SoundManager;
class CoinHandler;
class ButtonController;
class ModeSelection;
class HandSelectionDiffPos;
class ButtonClickAnimator;
class InventoryItemView;
class GameManager;
class ShopOwner;
class WeedShopOwner;
class DoorInteraction;
class TrashPickup;
class TrashPooler;
class ObjectivePanelHighlighter;
class PatrollingNPC;
class InventoryService;
class TrashSpawner;
class MainMenuUI;
class DumpZone;
class GarageOwner;
class LibraryOwner;
class RestaurantOwner;
class HouseOwner;
class TrashBinHandler;
class MachineCash;
class ImageFader;
class PlayerLevelSlider;
class DayTimerManager;
class GreetingsPanel;
class ExitScreen;
class ShopManager;
class WeedInventoryManager;
class UIInteraction;
class PopupManager;
class MoneyBagArea;
class BagCash;
class WeedGameManager;
class GoogleAdMobManager;
class HomeScreen;
class AppOpenAdController;
class RewardHandler;
class RewardAdPanel;
class UIManager;
class TextHandler;
class ObjectPooler;
class InventorySlot;

class Game_Controller final : public Singleton<Game_Controller> {
public:
    template <typename T>
    using Ref = engine::Ref<T>;

    // Points at every process-wide manager that survives from earlier scenes (ProcessWide.h).
    Game_Controller();

    Ref<MainMenuController> mainMenuController;
    Ref<CharacterSelectionManager> characterSelection;
    Ref<CharacterSelectionDifferentPos> characterSelectionDifferentPos;
    Ref<TimeLineManager> timeLineManager;
    Ref<LevelManager> levelManager;
    Ref<SoundManager> soundManager;
    Ref<CoinHandler> coinHandler;
    Ref<ButtonController> buttonController;
    Ref<ModeSelection> modeSelection;
    Ref<HandSelectionDiffPos> handSelectionDiffPos;
    Ref<ButtonClickAnimator> buttonClickAnimator;
    Ref<InventoryItemView> inventoryItemView;
    Ref<GameManager> gameManager;
    Ref<ShopOwner> shopOwner;
    Ref<WeedShopOwner> weedShopOwner;
    Ref<DoorInteraction> doorInteraction;
    Ref<TrashPickup> trashPickup;
    Ref<TrashPooler> trashPooler;
    Ref<ObjectivePanelHighlighter> objectivePanelHighlighter;
    Ref<PatrollingNPC> patrollingNPC;
    Ref<sdk::FirstPersonController> firstPersonController;  // set in the scene
    Ref<InventoryService> inventoryService;
    Ref<TrashSpawner> trashSpawner;
    Ref<MainMenuUI> mainMenuUI;
    Ref<DumpZone> dumpZone;
    Ref<GarageOwner> garageOwner;
    Ref<LibraryOwner> libraryOwner;
    Ref<RestaurantOwner> restaurantOwner;
    Ref<HouseOwner> houseOwner;
    Ref<TrashBinHandler> trashBinHandler;
    Ref<MachineCash> machineCash;
    Ref<ImageFader> imageFader;
    Ref<PlayerLevelSlider> playerLevelSlider;
    Ref<DayTimerManager> dayTimerManager;
    Ref<GreetingsPanel> greetingsPanel;
    Ref<ExitScreen> exitScreen;
    Ref<ShopManager> shopManager;
    Ref<WeedInventoryManager> weedInventoryManager;
    Ref<UIInteraction> uiInteraction;
    Ref<PopupManager> popupManager;
    Ref<MoneyBagArea> moneyBagArea;
    Ref<BagCash> bagCash;
    Ref<WeedGameManager> weedGameManager;
    Ref<GoogleAdMobManager> googleAdMobManager;
    Ref<HomeScreen> homeScreen;
    Ref<AppOpenAdController> appOpenAdController;
    Ref<RewardHandler> rewardHandler;
    Ref<RewardAdPanel> rewardAdPanel;
    Ref<UIManager> uiManager;        // the play scene's, from its first frame on
    Ref<TextHandler> textHandler;    // the first handler of the scene; later ones remove themselves
    Ref<ObjectPooler> objectPooler;  // the shop mode's pools
    // Shared by every slot of the shop mode's row: the one used last and what is in the hand now.
    Ref<InventorySlot> activeSlot;
    Ref<engine::SceneObject> activeSpawnedItem;

    // Plain values shared between screens.
    std::string rewardedState;  // which reward a rewarded ad is for
    std::string ref_PanelName;  // the selection panel shown last: "CharacterSelection" or "HandSelection"
    float ref_Time = 0;         // set in the scene
    int ref_Coins = 0;          // set in the scene
    int playerLevel = 1;

    static void Reflect();
};

}  // namespace game
