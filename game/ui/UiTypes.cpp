/*
 * Pairs strings with member pointers, so that the engine's reflection knows the UI components'
 * fields and methods by name. RegisterUiTypes is the entry point: it runs four helpers, then
 * registers the remaining components itself. The record macros list the members of small row
 * structs, and an enum's names are registered before the class it is nested in. The compiler
 * checks the member pointers but not the strings, so after renaming a member its string has to be
 * dealt with by hand.
 */
#include "game/ui/UiTypes.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/progression/CoinHandler.h"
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
#include "game/ui/ModeSelection.h"
#include "game/ui/ScreenResolutionManager.h"
#include "game/ui/ScrollingBackdrop.h"
#include "game/ui/SettingScreen.h"
#include "game/ui/SoundCaptions.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Splash.h"
#include "game/ui/StackLayout.h"
#include "game/ui/TextSizeManager.h"
#include "game/ui/TimeLineManager.h"
#include "game/ui/UIManager.h"

namespace game {

// Each record names the members of one row struct, so a member added to the struct becomes part of
// the record only when it is named here too.
CURBSIDE_RECORD(MainMenuController::StateData, name, state, panel);
CURBSIDE_RECORD(UIManager::InGameStateData, name, state, panel);
// The macro stands at namespace scope, so a struct nested in a class has to be written with the
// class name and has to stay accessible from outside that class.
CURBSIDE_RECORD(ModeSelection::ModeData, mode, clickImage);
CURBSIDE_RECORD(ControlsPage::KeyRow, control, keyLabel);

namespace {

// The helpers are free functions, so a member they point to has to be accessible from outside its
// class. A private method such as TimeLineManager::OnTimelineStopped could not be listed here.
void RegisterMenus() {
    using engine::Reflect;
    using engine::ReflectEnum;
    using State = MainMenuController::MenuState;

    // Each row ties one string to one enumerator, so the order of the rows carries no meaning:
    // "Exit" stands for State::Exit wherever it is placed.
    ReflectEnum<State>("MainMenuController.MenuState",
                       {{"MainMenu", State::MainMenu}, {"ModeSelection", State::ModeSelection},
                        {"Settings", State::Settings}, {"Shop", State::Shop}, {"Cash", State::Cash},
                        {"Free", State::Free}, {"Greetings", State::Greetings}, {"Trunk", State::Trunk},
                        {"Mobile", State::Mobile}, {"Exit", State::Exit}, {"RewardAdPanel", State::RewardAdPanel}});
    // The method pointers are passed without a cast, so each name needs to have a single overload.
    // A second Overlay with other parameters would make &MainMenuController::Overlay ambiguous and
    // stop the build.
    Reflect<MainMenuController>("MainMenuController")
        .Field("states", &MainMenuController::states)
        .Field("rewardButton", &MainMenuController::rewardButton)
        .Field("invokeOnEnable", &MainMenuController::invokeOnEnable)
        .Method("Overlay", &MainMenuController::Overlay)
        .Method("NoOverlay", &MainMenuController::NoOverlay)
        .Method("Quit", &MainMenuController::Quit)
        .Method("ShowInterstitialAd", &MainMenuController::ShowInterstitialAd)
        .Method("AdAvailableCheck", &MainMenuController::AdAvailableCheck)
        .Method("ShowRewardAd", &MainMenuController::ShowRewardAd)
        .Method("MoreGames", &MainMenuController::MoreGames)
        .Method("PrivacyPolicy", &MainMenuController::PrivacyPolicy)
        .Method("RateUs", &MainMenuController::RateUs);

    using Mode = ModeSelection::GameMode;
    // A list that lacks an enumerator still compiles, so a new mode needs its row added here by
    // hand.
    ReflectEnum<Mode>("ModeSelection.GameMode",
                      {{"Trash", Mode::Trash}, {"Weed", Mode::Weed}, {"ComingSoon", Mode::ComingSoon}});
    // ShowInterstitialAd is registered under the same string for MainMenuController, ModeSelection
    // and SettingScreen; the class given to Reflect is what keeps the three apart.
    Reflect<ModeSelection>("ModeSelection")
        .Field("advancedLoadingController", &ModeSelection::advancedLoadingController)
        .Field("continueBtn", &ModeSelection::continueBtn)
        .Field("modeDataList", &ModeSelection::modeDataList)
        .Method("SelectTrash", &ModeSelection::SelectTrash)
        .Method("SelectWeed", &ModeSelection::SelectWeed)
        .Method("UpdateUI", &ModeSelection::UpdateUI)
        .Method("ContinueGame", &ModeSelection::ContinueGame)
        .Method("ShowInterstitialAd", &ModeSelection::ShowInterstitialAd);

    // GreetingsPanel and HomeScreen list one method each and no field, so this registration offers
    // nothing to set on them.
    Reflect<GreetingsPanel>("GreetingsPanel").Method("ShowGreetings", &GreetingsPanel::ShowGreetings);
    Reflect<HomeScreen>("HomeScreen").Method("ShowBanner", &HomeScreen::ShowBanner);
    // Buttons and click methods are separate entries: listing yesBtn next to YesBtn_OnClick does
    // not connect the two.
    Reflect<ExitScreen>("ExitScreen")
        .Field("yesBtn", &ExitScreen::yesBtn)
        .Field("noBtn", &ExitScreen::noBtn)
        .Method("YesBtn_OnClick", &ExitScreen::YesBtn_OnClick)
        .Method("NoBtn_OnClick", &ExitScreen::NoBtn_OnClick);
    // StartTimeline takes an index into timelines, so the order of that list matters to its
    // callers: with three entries, 0 to 2 are accepted and 3 is logged as an error.
    // currentTimelineIndex and subscriptions are runtime state and stay out.
    // TimeLineManager::Reflect gives the same list, so a change to one belongs in the other as
    // well.
    Reflect<TimeLineManager>("TimeLineManager")
        .Field("timelines", &TimeLineManager::timelines)
        .Field("skipButton", &TimeLineManager::skipButton)
        .Method("StartTimeline", &TimeLineManager::StartTimeline)
        .Method("StopAllTimelines", &TimeLineManager::StopAllTimelines)
        .Method("SkipTimeline", &TimeLineManager::SkipTimeline);
}

void RegisterLoading() {
    using engine::Reflect;
    using engine::ReflectEnum;

    Reflect<AdvancedLoadingController>("AdvancedLoadingController")
        .Method("StartLoading", &AdvancedLoadingController::StartLoading);
    // Splash and LoadSceneOnStart are the reverse case: one field to set and no method to call by
    // name.
    Reflect<Splash>("Splash").Field("loading_screen", &Splash::loading_screen);
    Reflect<LoadSceneOnStart>("LoadSceneOnStart").Field("sceneName", &LoadSceneOnStart::sceneName);

    using Type = LoadingScreenController::SceneType;
    // The strings repeat the enumerators letter for letter, which is why "MainMenu" has capitals
    // and the others have none. "home" and "MainMenu" are two separate entries.
    ReflectEnum<Type>("LoadingScreenController.SceneType",
                      {{"none", Type::none}, {"home", Type::home}, {"restart", Type::restart}, {"next", Type::next},
                       {"play", Type::play}, {"level", Type::level}, {"splash", Type::splash}, {"free", Type::free},
                       {"cutscene", Type::cutscene}, {"MainMenu", Type::MainMenu}});
    // Strings swapped between two members of the same type would still compile and fill the wrong
    // one, so rows as alike as fadeInDuration and fadeOutDuration have to be matched by eye.
    Reflect<LoadingScreenController>("LoadingScreenController")
        .Field("loadingSlider", &LoadingScreenController::loadingSlider)
        .Field("loadingDuration", &LoadingScreenController::loadingDuration)
        .Field("fadeInDuration", &LoadingScreenController::fadeInDuration)
        .Field("fadeOutDuration", &LoadingScreenController::fadeOutDuration)
        .Field("progressText", &LoadingScreenController::progressText)
        .Field("performFadeOut", &LoadingScreenController::performFadeOut)
        .Field("ref_selectSceneType", &LoadingScreenController::ref_selectSceneType)
        .Field("scene_type", &LoadingScreenController::scene_type)
        .Method("DetermineScenario", &LoadingScreenController::DetermineScenario)
        .Method("SetPerformFadeOut", &LoadingScreenController::SetPerformFadeOut);
}

void RegisterPlayScreens() {
    using engine::Reflect;
    using engine::ReflectEnum;
    using Screen = UIManager::InGameUI;

    // These names label the enum values 0 to 4, but SetActiveState looks a screen up by the name
    // text of its row in states. "Failed" therefore needs a row of that name and has no
    // enumerator. "CuttScene" keeps its double t on both sides.
    ReflectEnum<Screen>("UIManager.InGameUI",
                        {{"Play", Screen::Play}, {"Pause", Screen::Pause}, {"LevelComplete", Screen::LevelComplete},
                         {"LevelFailed", Screen::LevelFailed}, {"CuttScene", Screen::CuttScene}});
    Reflect<ControlHint>("ControlHint")
        .Field("touchHint", &ControlHint::touchHint)
        .Field("keyboardHint", &ControlHint::keyboardHint)
        .Field("keyboardLabel", &ControlHint::keyboardLabel)
        .Field("keyboardText", &ControlHint::keyboardText)
        .Field("control", &ControlHint::control);
    // CompleteLevel and LevelFailed are not offered by name. A named call reaches them through
    // SetActiveState with "LevelComplete" or "LevelFailed", which also handles the panels and the
    // time scale. The maps and the cached level numbers are runtime state and stay out.
    // UIManager::Reflect gives the same list, so the two have to be changed together.
    Reflect<UIManager>("UIManager")
        .Field("PauseButton", &UIManager::PauseButton)
        .Field("states", &UIManager::states)
        .Field("coinHandler", &UIManager::coinHandler)
        .Method("SetActiveState", &UIManager::SetActiveState)
        .Method("GoHome", &UIManager::GoHome)
        .Method("Restart", &UIManager::Restart)
        .Method("RestartOnSuccess", &UIManager::RestartOnSuccess)
        .Method("NextLevel", &UIManager::NextLevel);
}

void RegisterSettings() {
    using engine::Reflect;

    // The strings follow the members' mixed styles (sensitivitySlider, Sound_btn, OnSprite).
    // Tidying a string alone changes the name under which the member is registered.
    Reflect<SettingScreen>("SettingScreen")
        .Field("sensitivitySlider", &SettingScreen::sensitivitySlider)
        .Field("valueLabel", &SettingScreen::valueLabel)
        .Field("Sound_btn", &SettingScreen::Sound_btn)
        .Field("Music_btn", &SettingScreen::Music_btn)
        .Field("Haptics_btn", &SettingScreen::Haptics_btn)
        .Field("Captions_btn", &SettingScreen::Captions_btn)
        .Field("OnSprite", &SettingScreen::OnSprite)
        .Field("OffSprite", &SettingScreen::OffSprite)
        .Field("mainMenu", &SettingScreen::mainMenu)
        .Method("ButtonClicked", &SettingScreen::ButtonClicked)
        .Method("PrivacyPolicy", &SettingScreen::PrivacyPolicy)
        .Method("TermsAndConditions", &SettingScreen::TermsAndConditions)
        .Method("RateUs", &SettingScreen::RateUs)
        .Method("ShowInterstitialAd", &SettingScreen::ShowInterstitialAd);
    Reflect<ControlsPage>("ControlsPage")
        .Field("rows", &ControlsPage::rows)
        .Field("invertLabel", &ControlsPage::invertLabel)
        .Field("messageLabel", &ControlsPage::messageLabel)
        .Method("ChooseKey", &ControlsPage::ChooseKey)
        .Method("ToggleInvertLook", &ControlsPage::ToggleInvertLook)
        .Method("ResetToDefaults", &ControlsPage::ResetToDefaults);
    // The percentages are not registered: they are fixed in kPercents, and the starting index 2
    // stands for 100. Scene data can supply the buttons and the label but cannot add a step
    // between 80 and 150.
    Reflect<TextSizeManager>("TextSizeManager")
        .Field("prevButton", &TextSizeManager::prevButton)
        .Field("nextButton", &TextSizeManager::nextButton)
        .Field("sizeLabel", &TextSizeManager::sizeLabel)
        .Method("SelectNext", &TextSizeManager::SelectNext)
        .Method("SelectPrevious", &TextSizeManager::SelectPrevious);

    // prevButton, nextButton, SelectNext and SelectPrevious are also names in TextSizeManager. The
    // entries are separate, so a change to one class does not carry over to the other.
    Reflect<GraphicQualityManager>("GraphicQualityManager")
        .Field("prevButton", &GraphicQualityManager::prevButton)
        .Field("nextButton", &GraphicQualityManager::nextButton)
        .Field("qualityLabel", &GraphicQualityManager::qualityLabel)
        .Method("SelectNext", &GraphicQualityManager::SelectNext)
        .Method("SelectPrevious", &GraphicQualityManager::SelectPrevious);
    // The buttons are called prevResButton and nextResButton here, unlike in the two classes
    // above, so rows copied between them need both the string and the pointer changed.
    Reflect<ScreenResolutionManager>("ScreenResolutionManager")
        .Field("prevResButton", &ScreenResolutionManager::prevResButton)
        .Field("nextResButton", &ScreenResolutionManager::nextResButton)
        .Field("resolutionLabel", &ScreenResolutionManager::resolutionLabel)
        .Method("SelectNext", &ScreenResolutionManager::SelectNext)
        .Method("SelectPrevious", &ScreenResolutionManager::SelectPrevious);
    Reflect<FrameRateAndFPSDisplay>("FrameRateAndFPSDisplay")
        .Field("targetFPS", &FrameRateAndFPSDisplay::targetFPS)
        .Field("fpsText", &FrameRateAndFPSDisplay::fpsText);
}

}  // namespace

// The helpers have internal linkage, so other source files can run them only through this
// function. A new helper has to be called here too, or its types stay unregistered.
void RegisterUiTypes() {
    using engine::Reflect;

    RegisterMenus();
    RegisterLoading();
    RegisterPlayScreens();
    RegisterSettings();

    // StackLayout, ScrollingBackdrop and SoundCaptions list fields only, so none of them gets a
    // method to call by name here.
    Reflect<StackLayout>("StackLayout").Field("start", &StackLayout::start).Field("step", &StackLayout::step);
    Reflect<ScrollingBackdrop>("ScrollingBackdrop")
        .Field("metresPerSecond", &ScrollingBackdrop::metresPerSecond)
        .Field("wrapLength", &ScrollingBackdrop::wrapLength)
        .Field("behindZ", &ScrollingBackdrop::behindZ);
    Reflect<SoundCaptions>("SoundCaptions")
        .Field("panel", &SoundCaptions::panel)
        .Field("captionText", &SoundCaptions::captionText)
        .Field("holdSeconds", &SoundCaptions::holdSeconds);

    // Fields come first, then methods, with underscores and capitals kept as in the class
    // (_BtnSound, ChangeVOl). Several names differ only in their ending: Play_backGroundMusic,
    // Play_backGroundMusicOne and Play_backGroundMusicTwo are three methods, so compare the ending
    // on both sides of a row.
    Reflect<SoundManager>("SoundManager")
        .Field("BackGroundMusic", &SoundManager::BackGroundMusic)
        .Field("BackGroundMusicOne", &SoundManager::BackGroundMusicOne)
        .Field("BackGroundMusicTwo", &SoundManager::BackGroundMusicTwo)
        .Field("buttonSound", &SoundManager::buttonSound)
        .Field("pickItem", &SoundManager::pickItem)
        .Field("dropItem", &SoundManager::dropItem)
        .Field("doorOpen", &SoundManager::doorOpen)
        .Field("doorClose", &SoundManager::doorClose)
        .Field("error", &SoundManager::error)
        .Field("walk", &SoundManager::walk)
        .Field("jumpSound", &SoundManager::jumpSound)
        .Field("doorKnock", &SoundManager::doorKnock)
        .Field("cash", &SoundManager::cash)
        .Field("gameComplete", &SoundManager::gameComplete)
        .Field("gameFailed", &SoundManager::gameFailed)
        .Field("ref_audio_BG", &SoundManager::ref_audio_BG)
        .Field("captions", &SoundManager::captions)
        .Field("phonetalking", &SoundManager::phonetalking)
        .Field("Welcome", &SoundManager::Welcome)
        .Method("_Set_Sound_Status", &SoundManager::_Set_Sound_Status)
        .Method("_Set_Haptics_Status", &SoundManager::_Set_Haptics_Status)
        .Method("_Set_Music_Status", &SoundManager::_Set_Music_Status)
        .Method("_BtnSound", &SoundManager::_BtnSound)
        .Method("playGameComplete", &SoundManager::playGameComplete)
        .Method("playGameFailed", &SoundManager::playGameFailed)
        .Method("PlayPickItem", &SoundManager::PlayPickItem)
        .Method("PlayDropItem", &SoundManager::PlayDropItem)
        .Method("PlayDoorKnock", &SoundManager::PlayDoorKnock)
        .Method("PlayJump", &SoundManager::PlayJump)
        .Method("PlayCash", &SoundManager::PlayCash)
        .Method("playOneShot", &SoundManager::playOneShot)
        .Method("PlayWalk", &SoundManager::PlayWalk)
        .Method("StopWalk", &SoundManager::StopWalk)
        .Method("Play_backGroundMusic", &SoundManager::Play_backGroundMusic)
        .Method("Play_backGroundMusicOne", &SoundManager::Play_backGroundMusicOne)
        .Method("Play_backGroundMusicTwo", &SoundManager::Play_backGroundMusicTwo)
        .Method("Stop_BackGroundMusic", &SoundManager::Stop_BackGroundMusic)
        .Method("ChangeVOl", &SoundManager::ChangeVOl)
        .Method("ToggleSound", &SoundManager::ToggleSound)
        .Method("Play_Haptics", &SoundManager::Play_Haptics);
}

}  // namespace game
