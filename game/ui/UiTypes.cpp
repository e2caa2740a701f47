#include "game/ui/UiTypes.h"

#include "game/ui/AdvancedLoadingController.h"
#include "game/ui/ControlHint.h"
#include "game/ui/ControlsPage.h"
#include "game/ui/ExitScreen.h"
#include "game/ui/FrameRateAndFPSDisplay.h"
#include "game/ui/GraphicQualityManager.h"
#include "game/ui/GreetingsPanel.h"
#include "game/ui/HomeScreen.h"
#include "game/ui/LoadSceneOnStart.h"
#include "game/ui/LoadingScreenController.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/ModeSelection.h"
#include "game/ui/ScreenResolutionManager.h"
#include "game/ui/ScrollingBackdrop.h"
#include "game/ui/SettingScreen.h"
#include "game/ui/Splash.h"
#include "game/ui/StackLayout.h"
#include "game/ui/TextSizeManager.h"
#include "game/ui/TimeLineManager.h"
#include "game/ui/UIManager.h"

namespace game {

void RegisterUiTypes() {
    MainMenuController::Reflect();
    ModeSelection::Reflect();
    GreetingsPanel::Reflect();
    HomeScreen::Reflect();
    ExitScreen::Reflect();
    TimeLineManager::Reflect();
    AdvancedLoadingController::Reflect();
    Splash::Reflect();
    LoadSceneOnStart::Reflect();
    LoadingScreenController::Reflect();
    UIManager::Reflect();
    ControlHint::Reflect();
    SettingScreen::Reflect();
    ControlsPage::Reflect();
    TextSizeManager::Reflect();
    GraphicQualityManager::Reflect();
    ScreenResolutionManager::Reflect();
    FrameRateAndFPSDisplay::Reflect();
    StackLayout::Reflect();
    ScrollingBackdrop::Reflect();
    MainMenuUI::Reflect();
}

}  // namespace game
