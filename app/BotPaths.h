#pragma once
// Every object the bot finds by path, by the scene that holds it. The bot taps by path, never by a
// button's words, so a translated label cannot lose it; BotPathsTest loads each shipped scene and
// checks each path is there. A "{}" takes an index (a slot, a level entry).
#include <string_view>

namespace app::paths {

inline constexpr std::string_view kSplashScene = "Splash";
inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kStreetScene = "Trash";
inline constexpr std::string_view kSquareScene = "Weed";

// The overlays every scene has on top: the consent form and a full-screen ad.
inline constexpr std::string_view kConsent = "ConsentFormOverlay/ConsentForm/Card/Consent";
inline constexpr std::string_view kAdClose = "AdOverlay/AdCard/Card/Close";
inline constexpr std::string_view kOverlayAnswers[] = {kConsent, kAdClose};

// In the street and in the square alike.
inline constexpr std::string_view kPickButton = "HUD/PickButton";
inline constexpr std::string_view kMessagePanel = "HUD/MessagePanel";
inline constexpr std::string_view kDealButton = "HUD/MessagePanel/DealButton";
inline constexpr std::string_view kLeaveButton = "HUD/MessagePanel/LeaveButton";
inline constexpr std::string_view kPauseButton = "Screens/PauseButton";
inline constexpr std::string_view kPauseHome = "Screens/Pause/Box/Home";
inline constexpr std::string_view kPlayingScenes[] = {kStreetScene, kSquareScene};
inline constexpr std::string_view kInBoth[] = {kPickButton, kMessagePanel, kDealButton, kLeaveButton, kPauseButton,
                                               kPauseHome};

// The street.
inline constexpr std::string_view kStartBanner = "HUD/StartBanner";
inline constexpr std::string_view kStartBannerStart = "HUD/StartBanner/Start";
inline constexpr std::string_view kPickupButton = "HUD/PickupButton";
inline constexpr std::string_view kTrunkButton = "HUD/TrunkButton";
inline constexpr std::string_view kTrunkPanel = "HUD/TrunkPanelParent";
inline constexpr std::string_view kTrunkClose = "HUD/TrunkPanelParent/Close";
inline constexpr std::string_view kTrunkSlot = "HUD/TrunkPanelParent/TrunkPanel/TrunkSlot{}";
inline constexpr std::string_view kMainSlot = "HUD/MainPanel/MainSlot{}";
inline constexpr int kSlots = 3;  // in the trunk and in the main panel
inline constexpr std::string_view kDumpZone = "DumpSite/DumpZone";
inline constexpr std::string_view kCashMachine = "DumpSite/CashMachine";
inline constexpr std::string_view kCashBundle = "DumpSite/CashMachine/CashBundle";
// The in-play offer of coins for a rewarded ad; it stands over the bags in portrait.
inline constexpr std::string_view kRewardOfferNoThanks = "AdsCanvas/RewardOffer/NoThanksButton";
inline constexpr std::string_view kInStreet[] = {kStartBanner, kStartBannerStart, kPickupButton, kTrunkButton, kTrunkPanel,
                                                 kTrunkClose, kDumpZone, kCashMachine, kCashBundle, kRewardOfferNoThanks};
inline constexpr std::string_view kStreetSlots[] = {kTrunkSlot, kMainSlot};
// What a slot holds once a bag is in it (the bag's view is made when the level starts).
inline constexpr std::string_view kBagView = "BagView(Clone)";

// The shop square.
inline constexpr std::string_view kMoneyBag = "MoneyBagBin/CashBag";
inline constexpr std::string_view kStoreKeeper = "GardenShop/StoreKeeper";
inline constexpr std::string_view kShopPanel = "HUD/ShopPanel";
inline constexpr std::string_view kShopItems = "HUD/ShopPanel/CashPanel/Items";
inline constexpr std::string_view kPurchase = "HUD/ShopPanel/CashPanel/Purchase";
inline constexpr std::string_view kShopClose = "HUD/ShopPanel/Close";
inline constexpr std::string_view kInventoryGrid = "HUD/InventoryUI/Grid";
inline constexpr std::string_view kInSquare[] = {kMoneyBag, kStoreKeeper, kShopPanel, kShopItems, kPurchase, kShopClose,
                                                 kInventoryGrid};
// The part of a shop item's row that puts it in the cart (the rows are made when the panel fills).
inline constexpr std::string_view kItemButton = "Button";

// The main menu.
inline constexpr std::string_view kGreetingsOk = "Menu/Greetings/Box/Ok";
inline constexpr std::string_view kSkipIntro = "Menu/Skip";
inline constexpr std::string_view kPlay = "Menu/MainMenu/Play";
inline constexpr std::string_view kShopRun = "Menu/MainMenu/ShopRun";
inline constexpr std::string_view kExit = "Menu/MainMenu/Exit";
inline constexpr std::string_view kExitYes = "Menu/Exit/Box/Yes";
inline constexpr std::string_view kTrashMode = "Menu/ModeSelection/Trash";
inline constexpr std::string_view kModeContinue = "Menu/ModeSelection/Continue";
inline constexpr std::string_view kLevelEntry = "Menu/LevelSelection/Levels/Level{}";
inline constexpr std::string_view kLevelContinue = "Menu/LevelSelection/Continue";
inline constexpr std::string_view kInMainMenu[] = {kGreetingsOk, kSkipIntro, kPlay, kShopRun, kExit, kExitYes, kTrashMode,
                                                   kModeContinue, kLevelContinue};

}  // namespace app::paths
