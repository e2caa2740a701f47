// Bag views follow their bags: into their slot, through every fill change, and taps back to the
// service; the trunk panel's one-time arrow and the panel switch.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/HapticFeedback.h"
#include "game/audio/SoundManager.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/TrunkPanel.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

class InventoryItemViewTest : public InventoryFixture {
protected:
    // Converts to frames at 60 a second. Adding a half before the cast rounds to the nearest
    // frame, so a product such as 65.999 gives 66 and not 65.
    void Seconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Colours that were blended may miss their target by a rounding error, so each channel gets a
    // small tolerance.
    static void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f);
        EXPECT_NEAR(actual.g, expected.g, 1e-4f);
        EXPECT_NEAR(actual.b, expected.b, 1e-4f);
        EXPECT_NEAR(actual.a, expected.a, 1e-4f);
    }
};

TEST_F(InventoryItemViewTest, BindingCentresTheViewInItsSlotAndPopsItIn) {
    // The saved fields are id, kind, fill, whether the bag is in the trunk, and slot, so this bag
    // belongs in the third slot of the main panel.
    Saved({{"p", "Plastic", 0, false, 2}});
    Build();
    InventoryItemView& view = ViewOf(Bag("Plastic"));
    EXPECT_EQ(view.transform().parent(), main[2]);
    const auto& rect = *view.GetComponent<engine::UIRect>();
    // Pivot and both anchors at one half with no offset keep the view in the middle of its slot
    // whatever the slot's size.
    EXPECT_EQ(rect.pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect.anchorMin, Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect.anchorMax, Vector2(0.5f, 0.5f));
    EXPECT_EQ(rect.anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(view.percentText->text, "0%");

    // Build has already played one frame, so the pop-in is caught under way, between 0 and full
    // size.
    const float halfway = view.transform().localScale().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    Seconds(0.5f);
    EXPECT_EQ(view.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(view.iconImage->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(InventoryItemViewTest, AFillRunsTheBarAndTextUpThenRestoresTheTextColour) {
    Saved({{"p", "Plastic", 30, false, 0}});
    Build();
    InventoryItemView& view = ViewOf(Bag("Plastic"));
    ASSERT_NE(Pick(10), nullptr);
    // After 15 frames the bar is still travelling from 30 to 40, while the text is enlarged and
    // tinted. The bag itself has the new fill already; only the view lags behind.
    Seconds(0.25f);
    EXPECT_GT(view.slider->value(), 30);
    EXPECT_LT(view.slider->value(), 40);
    EXPECT_GT(view.percentText->transform().localScale().x, 1.2f);
    EXPECT_GT(view.percentText->color.g, kTextColor.g);  // flashing green
    EXPECT_LT(view.percentText->color.r, kTextColor.r);

    Seconds(0.8f);
    EXPECT_FLOAT_EQ(view.slider->value(), 40);
    EXPECT_EQ(view.percentText->text, "40%");
    // The animation must end on exactly scale 1 and the template's colour, or small errors would
    // pile up over many fills.
    EXPECT_EQ(view.percentText->transform().localScale(), Vector3(1, 1, 1));
    ExpectColor(view.percentText->color, kTextColor);
}

TEST_F(InventoryItemViewTest, AFullBagEndsRedAndAnEmptiedOneEndsInTheDesignerColour) {
    Saved({{"p", "Plastic", 95, false, 0}});
    Build();
    InventoryItemModel& bag = Bag("Plastic");
    InventoryItemView& view = ViewOf(bag);
    // 95 + 10 is cut to 100, so the bag is full and its text stays red instead of returning to the
    // normal colour.
    Pick(10);
    Seconds(1.1f);
    EXPECT_EQ(view.percentText->text, "100%");
    ExpectColor(view.percentText->color, {1, 0, 0, 1});

    // Taking away the bag's own fill brings it to exactly 0.
    bag.AddValue(-bag.sliderValue);
    Seconds(0.25f);
    EXPECT_GT(view.percentText->color.r, kTextColor.r);  // flashing red on the way down
    Seconds(0.85f);
    EXPECT_EQ(view.percentText->text, "0%");
    // The text was red when this change began, so the view must go back to the colour it was
    // designed with and not to the one it last showed.
    ExpectColor(view.percentText->color, kTextColor);
}

TEST_F(InventoryItemViewTest, AChangeDuringAFillFinishesTheFirstSoTheTextSettles) {
    Saved({{"p", "Plastic", 30, false, 0}});
    Build();
    InventoryItemView& view = ViewOf(Bag("Plastic"));
    Pick(10);
    Seconds(0.1f);
    // The second piece arrives six frames into the first animation, when scale and colour are
    // between values. If those were taken as the resting state, the text would stay enlarged or
    // tinted; the bar must also reach 50, the sum of both pieces.
    Pick(10);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(view.slider->value(), 50);
    EXPECT_EQ(view.percentText->text, "50%");
    EXPECT_EQ(view.percentText->transform().localScale(), Vector3(1, 1, 1));
    ExpectColor(view.percentText->color, kTextColor);
}

TEST_F(InventoryItemViewTest, ATapMovesTheViewIntoTheNewSlotAtOnce) {
    Build();
    InventoryItemModel& glass = Bag("Glass");
    InventoryItemView& view = ViewOf(glass);
    // With nothing saved, bags fill the trunk in the order of the kinds, so Glass, the second,
    // lies in slot 1.
    EXPECT_EQ(view.transform().parent(), trunk[1]);
    view.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(glass.isInTrunk);
    // No frame runs between the tap and this check, so the view must change parent within the
    // click itself.
    EXPECT_EQ(view.transform().parent(), main[0]);
}

TEST_F(InventoryItemViewTest, ATapBuzzesAndOnlyAMoveClicks) {
    // The slot count has to be set before Build, which creates the slots. Glass then takes the
    // only main slot and Plastic has nowhere to go.
    mainSlots = 1;
    Saved({{"p", "Plastic", 0, true, 0}, {"g", "Glass", 0, false, 0}});
    Build();
    engine::SceneObject& audio = scene->CreateObject("SoundManager");
    auto& source = audio.AddComponent<engine::AudioSource>();
    auto& sound = audio.AddComponent<SoundManager>();
    const auto click = engine::AudioClip::FromSamples("Button", {0.f});
    sound.buttonSound = click.get();
    // The pulse count is shared by the whole process, so earlier tests may have raised it.
    HapticFeedback::ResetPulses();

    ViewOf(Bag("Plastic")).GetComponent<engine::Button>()->onClick.Invoke();  // main panel full
    EXPECT_EQ(HapticFeedback::pulseCount(), 1);
    // The refused move has buzzed but left the source without a clip, which is how the test sees
    // that no click was played.
    EXPECT_FALSE(source.clip);
    // Glass leaves the main panel for the trunk, which has room, so this tap both buzzes and
    // clicks.
    ViewOf(Bag("Glass")).GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(HapticFeedback::pulseCount(), 2);
    EXPECT_EQ(source.clip.get(), click.get());
}

TEST_F(InventoryItemViewTest, TheTrunkArrowShowsOnceForAMomentAndNeverAgain) {
    scene = &engine.scenes().CreateEmptyScene("Trash");
    engine::SceneObject& arrow = scene->CreateObject("Arrow");
    arrow.SetActive(false);
    engine::SceneObject& panelParent = scene->CreateObject("TrunkPanelParent");
    // The parent starts inactive, so the panel beneath it first becomes active in the scene when
    // the manager opens it.
    panelParent.SetActive(false);
    scene->CreateObject("TrunkPanel", &panelParent.transform()).AddComponent<TrunkPanel>().pointingArrow = arrow;
    auto& manager = scene->CreateObject("Bags").AddComponent<InventoryManager>();
    manager.trunkPanelParent = panelParent.transform();

    manager.ActivateTruckPanel(true);
    EXPECT_TRUE(panelParent.activeSelf());
    EXPECT_TRUE(arrow.activeSelf());
    // The default of -1 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(store->GetInt(keys::TrunkPointArrow, -1), 0);
    // The checks at 1.4 and 1.6 seconds enclose the moment the arrow goes, without tying the test
    // to an exact frame.
    Seconds(1.4f);
    EXPECT_TRUE(arrow.activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(arrow.activeSelf());

    manager.ActivateTruckPanel(false);
    EXPECT_FALSE(panelParent.activeSelf());
    // The arrow is switched on by hand so that the second opening has to hide it; left off, the
    // last check would pass even if the panel did nothing.
    arrow.SetActive(true);
    manager.ActivateTruckPanel(true);
    EXPECT_FALSE(arrow.activeSelf());
}

}  // namespace
}  // namespace game::test
