"""The street's ad objects: the remote configuration, the ad policy and façade with the hosts of the
ad-network lifecycle and the app-open ads, the reward handler and the in-play reward offer on its
own canvas. make_trash_scene.py puts them into the scene."""

from ui_style import BUTTON_LIP, GREEN, GREY, MENU_BOX, call, node, panel, rect, skin, text


def offer_button(name, pos, colour, words, calls=()):
    """A 280 x 72 button of the offer; its caption, sized to the face, sits above the lip."""
    return node(name, [rect([0.5, 0.5], pos, [280, 72]), skin("Button", colour),
                       {"type": "Button", "onClick": list(calls)}],
                [text("Label", [0, BUTTON_LIP / 2], [280, 72 - BUTTON_LIP], words, 32, display=True)])


# The screens the offer never stands over: the pause and end-of-level screens, the trunk and a
# conversation with an owner or a passer-by.
OFFER_BLOCKERS = ["Screens/Pause", "Screens/PauseSettings", "Screens/LevelComplete", "Screens/LevelFailed",
                  "Screens/Failed", "Screens/CutScene", "HUD/TrunkPanelParent", "HUD/MessagePanel"]


def reward_offer():
    """The in-play offer: watch an ad for 50 coins, or no thanks."""
    offer = {"name": "RewardOffer", "layer": "UI", "active": False,
             "components": [rect([1, 0.5], [-230, 120], [420, 280]), panel(MENU_BOX)],
             # 32 canvas units: 21 px at 1280x720, where this canvas is two thirds of its size.
             "children": [text("Text", [0, 88], [400, 80], "Watch an ad for 50 coins?", 32),
                          offer_button("WatchButton", [0, 5], GREEN, "Watch"),
                          offer_button("NoThanksButton", [0, -85], GREY, "No thanks",
                                       [call("AdsCanvas", "RewardAdPanel.NoThanksButton")])]}
    # Above the HUD, under the ad overlay.
    return {"name": "AdsCanvas", "layer": "UI",
            "components": [{"type": "Canvas", "referenceResolution": [1920, 1080], "sortingOrder": 10},
                           {"type": "RewardAdPanel", "rewardAdPanel": "AdsCanvas/RewardOffer",
                            "rewardButton": "AdsCanvas/RewardOffer/WatchButton",
                            "noThanksButton": "AdsCanvas/RewardOffer/NoThanksButton",
                            "blockingScreens": OFFER_BLOCKERS}],
            "children": [offer]}


def ad_managers():
    """The managers that live for the whole run (the first scene that has them keeps them) and the
    scene's own reward handler."""
    # The lifecycle and app-open hosts ride on the façade's object, so they live as long as it.
    # googleAdMobManager stays unlinked: switching app-open ads off must not remove the other formats.
    return [
        {"name": "RemoteConfigManager",
         "components": [{"type": "RemoteConfigManager", "ads_manager": "AdManager",
                         "GoogleAdmobAdsManager": "AdManager/GoogleAdmobAdsManager",
                         "AppOpenAdManager": "AdManager/AppOpenAdManager",
                         "appOpenAdController": "AdManager/AppOpenAdManager", "delayToEnableAds": 1}]},
        {"name": "AdManager", "components": [{"type": "AdManager", "GoogleAds": "AdManager/GoogleAdmobAdsManager"}],
         "children": [{"name": "GoogleAdmobAdsManager", "active": False, "components": [{"type": "GoogleAdMobManager"}]},
                      {"name": "AppOpenAdManager", "components": [{"type": "AppOpenAdController"}]}]},
        {"name": "AppLovinAndAdmobManager", "components": [{"type": "AppLovinAndAdmobManager"}]},
        {"name": "RewardHandler", "components": [{"type": "RewardHandler"}]},
    ]


def banner_off_in_play():
    """The top banner belongs to the menu, which shows it again on opening: in play it would
    stand over the objective."""
    return {"name": "BannerOff", "components": [
        {"type": "ScriptsCalling"},
        {"type": "EventsHandler", "onEnable": [{"target": "BannerOff", "call": "ScriptsCalling.HideBannerAd"}]}]}


def ads_objects():
    return ad_managers() + [reward_offer(), banner_off_in_play()]
