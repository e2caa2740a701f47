/*
 * Registers the UI components by name, with the fields and methods that data may refer to.
 * RegisterUITypes is the single entry point: it registers the enums first, then each component in
 * turn. Two templates add the fields shared by graphics and by selectables, and return the same
 * Reflect object so that the type's own fields can follow in one chain. The text label's key is
 * the one field with a hook, which turns the key into display text as it is read.
 */
#include "engine/ui/UITypes.h"

#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PadShortcut.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"

namespace engine {

// The tint colours are a nested record in scene data: "colors": { "pressedColor": [...] }.
CURBSIDE_RECORD(ColorBlock, normalColor, pressedColor, selectedColor, disabledColor);

namespace {

// Graphic and Selectable are not components a scene adds on their own, so their fields are
// registered on each concrete type rather than as reflected bases.
template <typename T>
Reflect<T>& GraphicFields(Reflect<T>& type) {
    // Taken through T, so the one template serves both Image and TextLabel. A field added here
    // appears on both.
    return type.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

// Shared by Button and Slider. The colors field is a whole ColorBlock, which is why that record is
// declared above.
template <typename T>
Reflect<T>& SelectableFields(Reflect<T>& type) {
    return type.Field("interactable", &T::interactable)
        .Field("targetGraphic", &T::targetGraphic)
        .Field("colors", &T::colors);
}

// The strings are kept apart from the enumerators: renaming an enumerator in C++ leaves the data's
// names as they are, while changing a string breaks data that uses the old one. A new enumerator
// has no name until it is added here.
void RegisterEnums() {
    ReflectEnum<Image::FillMethod>("Image.FillMethod", {{"None", Image::FillMethod::None},
                                                        {"Horizontal", Image::FillMethod::Horizontal},
                                                        {"Vertical", Image::FillMethod::Vertical},
                                                        {"Radial360", Image::FillMethod::Radial360}});
    // PadButton::Count has no entry, since it is the bound for loops over the buttons and not a
    // button.
    ReflectEnum<PadButton>("PadButton", {{"A", PadButton::A}, {"B", PadButton::B}, {"X", PadButton::X}, {"Y", PadButton::Y},
                                         {"Back", PadButton::Back}, {"Guide", PadButton::Guide}, {"Start", PadButton::Start},
                                         {"LeftStick", PadButton::LeftStick}, {"RightStick", PadButton::RightStick},
                                         {"LeftShoulder", PadButton::LeftShoulder},
                                         {"RightShoulder", PadButton::RightShoulder}, {"DPadUp", PadButton::DPadUp},
                                         {"DPadDown", PadButton::DPadDown}, {"DPadLeft", PadButton::DPadLeft},
                                         {"DPadRight", PadButton::DPadRight}});
    // Enums nested in a class carry the class name in front, which keeps a general name such as
    // Type distinct.
    ReflectEnum<Image::Type>("Image.Type", {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}});
    ReflectEnum<TextFont>("TextFont", {{"Body", TextFont::Body}, {"Display", TextFont::Display}});
    ReflectEnum<Canvas::ScreenMatchMode>("Canvas.ScreenMatchMode",
                                         {{"MatchWidthOrHeight", Canvas::ScreenMatchMode::MatchWidthOrHeight},
                                          {"ShorterSide", Canvas::ScreenMatchMode::ShorterSide}});
    // Three rows by three columns, with the vertical part of the name first.
    ReflectEnum<TextAlignment>("TextAlignment",
                               {{"UpperLeft", TextAlignment::UpperLeft}, {"UpperCenter", TextAlignment::UpperCenter},
                                {"UpperRight", TextAlignment::UpperRight}, {"MiddleLeft", TextAlignment::MiddleLeft},
                                {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
                                {"LowerLeft", TextAlignment::LowerLeft}, {"LowerCenter", TextAlignment::LowerCenter},
                                {"LowerRight", TextAlignment::LowerRight}});
    ReflectEnum<Slider::Direction>("Slider.Direction", {{"LeftToRight", Slider::Direction::LeftToRight},
                                                        {"RightToLeft", Slider::Direction::RightToLeft},
                                                        {"BottomToTop", Slider::Direction::BottomToTop},
                                                        {"TopToBottom", Slider::Direction::TopToBottom}});
}

}  // namespace

// Enums go in before the components, whose fields are of those enum types.
void RegisterUITypes() {
    RegisterEnums();

    Reflect<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("screenMatchMode", &Canvas::screenMatchMode)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder);

    // Only the designer's inputs are registered. The laid out area and the written positions are
    // left out, as layout produces them again from these fields.
    Reflect<UIRect>("UIRect")
        .Field("anchorMin", &UIRect::anchorMin)
        .Field("anchorMax", &UIRect::anchorMax)
        .Field("pivot", &UIRect::pivot)
        .Field("anchoredPosition", &UIRect::anchoredPosition)
        .Field("sizeDelta", &UIRect::sizeDelta);

    // The three fields belong to this group alone; the combined state of nested groups is worked
    // out during the layout walk and is not stored here.
    Reflect<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);

    // Needs a named variable because GraphicFields takes a non-const reference, which a temporary
    // cannot bind to. The same holds for the label, button and slider below.
    Reflect<Image> image("Image");
    GraphicFields(image)
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::imageType)
        .Field("border", &Image::border)
        .Field("pixelsPerUnit", &Image::pixelsPerUnit)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Method("SetNativeSize", &Image::SetNativeSize);

    Reflect<TextLabel> label("TextLabel");
    // Both text and textKey write the same displayed string. The hook below replaces text, so a
    // literal read before the key is lost.
    GraphicFields(label)
        .Field("text", &TextLabel::text)
        .Field("textKey", &TextLabel::textKey,
               [](TextLabel& read, FieldReader& reader) {
                   // The key is already stored in the label when the hook runs. The lookup happens
                   // at this moment and the result is copied into text, so changing textKey later
                   // in code does not by itself change what is shown.
                   if (StringTable::Current().Has(read.textKey)) {
                       read.text = Text(read.textKey);
                       return true;
                   }
                   read.text = read.textKey;  // shows itself, so the gap is plain to see
                   // The label is already usable by now: an absent key "menu.play" leaves the text
                   // "menu.play" and reports 'menu.play' is not in the string table.
                   return reader.Error(fmt::format("'{}' is not in the string table", read.textKey));
               })
        .Field("fontSize", &TextLabel::fontSize)
        .Field("font", &TextLabel::font)
        .Field("alignment", &TextLabel::alignment)
        .Field("wordWrapping", &TextLabel::wordWrapping);

    Reflect<Button> button("Button");
    // The event is a field like the others, so the scene can fill in what a click does.
    SelectableFields(button).Field("onClick", &Button::onClick);

    // The padButton value uses the names listed in RegisterEnums.
    Reflect<PadShortcut>("PadShortcut").Field("padButton", &PadShortcut::padButton).Field("glyph", &PadShortcut::glyph);

    // The value field is bound to the stored member and not to SetValue, so reading a scene does
    // not notify onValueChanged. SetValue is registered separately as a method, for callers that
    // want the notification.
    Reflect<Slider> slider("Slider");
    SelectableFields(slider)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        // The stored value: read through value(), so the range may come after it in the file.
        .Field("value", &Slider::current)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace engine
