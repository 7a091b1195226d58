/*
 * Lays out the playground's panel of texts and working widgets and wires their listeners to the
 * sound and the falling shapes. Element, Plate and Text nest inside one another: an element is
 * placed by its anchor, a plate adds a rounded image to it, and a text fills its parent. Listeners
 * outlive the functions that add them, so they hold values, shared pointers or Refs, not plain
 * references. The greeting and the speaker are made before the widgets that use them.
 */
#include <string>

#include "content/scenes/PlaygroundParts.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/paint/Drawing.h"
#include "engine/ui/paint/Shape.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "engine/ui/widgets/Toggle.h"

namespace Wavebreak::Playground {

using namespace Engine;

namespace {

constexpr float kCorner = 28;
constexpr Vec2 kPanelSize{760, 800};
constexpr float kRowHeight = 84;

const Color kPanel = Color::Hex(0x1B2640).WithAlpha(0.88f);
const Color kAccent = Color::Hex(0xFFB400);
const Color kField = Color::Hex(0x2E3C5E);

/// A rounded plate, nine-sliced so that its corners keep their radius at any size.
Sprite RoundedPlate() {
    // Drawn once and kept. The slice edges are 28 + 4 = 32 of 96, so the curve stays clear of the
    // middle 32 that stretch. It is white so that the image's colour tints it.
    static const Sprite plate{Drawing({96, 96}).Fill(Shape::Box({0, 0}, {96, 96}, kCorner), kWhite),
                              Edges::All(kCorner + 4)};
    return plate;
}

// A white disc, drawn once, for use as a picture inside a line of text.
Sprite Chime() {
    static const Sprite circle{Drawing({64, 64}).Fill(Shape::Circle({0, 0}, 30), kWhite)};
    return circle;
}

// The anchor doubles as the pivot, so `position` is the offset between the same point of parent
// and element. Anchor {0, 1} at {48, -48} puts the top left corner 48 right of and 48 below the
// parent's.
Object& Element(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    Object& element = parent.OwnerScene().CreateObject(std::move(name), &parent);
    UiRect& area = element.Add<UiRect>();
    area.SetAnchors(anchor);
    area.pivot = anchor;
    area.position = position;
    area.size = size;
    return element;
}

Image& Plate(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size, Color color) {
    Image& image = Element(parent, std::move(name), anchor, position, size).Add<Image>();
    image.sprite = RoundedPlate();
    image.color = color;
    return image;
}

// The label sits on a child stretched over the parent with insets, so its room is set by sizing
// the parent, not the label.
Label& Text(Object& parent, std::string name, std::string text, float fontSize, Vec2 alignment = {0, 0.5f}) {
    Object& holder = parent.OwnerScene().CreateObject(std::move(name), &parent);
    holder.Add<UiRect>().Stretch(Edges::Sides(24, 6));
    Label& label = holder.Add<Label>();
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.SetText(text);
    return label;
}

// The pitch glides from 660 up to 990 within a quarter of a second. Normalizing comes after the
// echo, because the echo adds to the samples and so changes their peak.
ClipRef MakeChime() {
    Synth::Tone tone;
    tone.wave = Synth::Wave::Triangle;
    tone.frequency = 660;
    tone.endFrequency = 990;
    tone.duration = 0.25f;
    tone.envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.3f, .release = 0.12f};
    Synth::Buffer samples = Synth::Render(tone);
    Synth::Echo(samples, 0.09f, 0.35f, 2);
    Synth::Normalize(samples, 0.7f);
    return Synth::MakeClip("Chime", samples);
}

/// Drops more shapes and chimes; the counter names the shapes apart.
void AddDropButton(Object& panel, AudioSource& speaker) {
    Image& plate = Plate(panel, "DropBtn", {0.5f, 0}, {0, 40}, {420, 100}, kAccent);
    Text(plate.Owner(), "Caption", "Drop / <color=#1B2640>Бросить</color>", 46, {0.5f, 0.5f}).color =
        Color::Hex(0x1B2640);
    Button& button = plate.Owner().Add<Button>();
    // Shared, because the listener must keep counting between clicks after this function has
    // returned. It starts past the shapes dropped at the start, so the first click makes Shape9,
    // Shape10 and Shape11: a box, a ball and a capsule.
    auto drops = std::make_shared<int>(kFirstDrop);
    const ClipRef chime = MakeChime();
    Ref<AudioSource> source = speaker;
    button.onClick.AddListener([drops, chime, source] {
        // The scene is looked up at the click, so the shapes land in whichever one is active then.
        for (int i = 0; i < 3; ++i) DropShape(Scenes::Active(), (*drops)++);
        if (source) source->PlayOneShot(chime);
    });
}

void AddSoundToggle(Object& panel) {
    Image& box = Plate(panel, "SoundToggle", {0, 1}, {40, -396}, {72, 72}, kField);
    Image& mark = Plate(box.Owner(), "Mark", {0.5f, 0.5f}, {0, 0}, {44, 44}, kAccent);
    mark.Owner().Get<UiRect>()->pivot = {0.5f, 0.5f};
    Toggle& toggle = box.Owner().Add<Toggle>();
    toggle.mark = mark.Owner();
    // Set before the listener is added, so the starting state does not pass through it.
    toggle.SetOn(true);
    toggle.onChanged.AddListener([](bool on) { AudioListener::SetPaused(!on); });
    Object& caption = Element(panel, "SoundCaption", {0, 1}, {128, -396}, {240, 72});
    Text(caption, "Text", "Sound", 38);
}

void AddVolumeSlider(Object& panel) {
    Image& track = Plate(panel, "VolumeSlider", {1, 1}, {-40, -410}, {300, 44}, kField);
    Object& fill = Element(track.Owner(), "Fill", {0, 0}, {0, 0}, {0, 0});
    // The element is made with no size, then stretched over the whole track; its rect is what the
    // slider gets as its fill.
    fill.Get<UiRect>()->Stretch();
    Image& fillImage = fill.Add<Image>();
    fillImage.sprite = RoundedPlate();
    fillImage.color = Color::Hex(0x00A699);
    Slider& slider = track.Owner().Add<Slider>();
    slider.fill = fill.Get<UiRect>();
    // The range comes before the value, so that 0.8 is set within the final limits.
    slider.SetRange(0, 1);
    slider.SetValue(0.8f);
    // The listener is added only afterwards, so the starting volume is applied by hand and must
    // match the slider's value.
    AudioListener::SetVolume(0.8f);
    slider.onChanged.AddListener([](float value) { AudioListener::SetVolume(value); });
}

void AddNameField(Object& panel, Label& greeting) {
    Image& box = Plate(panel, "NameField", {0.5f, 1}, {0, -500}, {680, 80}, kField);
    Label& typed = Text(box.Owner(), "Text", "", 38);
    Label& hint = Text(box.Owner(), "Placeholder", "Type a name · Введите имя", 34);
    hint.color = kWhite.WithAlpha(0.45f);
    // Starts 24 from the left, the same inset Text gives its label, so the caret stands where the
    // typed text begins.
    Object& caret = Element(box.Owner(), "Caret", {0, 0.5f}, {24, 0}, {4, 46});
    caret.Add<Image>().color = kAccent;
    TextField& field = box.Owner().Add<TextField>();
    field.label = typed;
    field.placeholder = hint.Owner();
    field.caret = caret.Get<UiRect>();
    // The listener rewrites the whole greeting on a change. It holds Refs to both the label and
    // the field and does nothing once either is gone.
    Ref<Label> shown = greeting;
    Ref<TextField> source = field;
    field.onChanged.AddListener([shown, source] {
        if (shown && source) shown->SetText("Hello, <color=#FFB400>" + source->Text() + "</color>!");
    });
}

}  // namespace

void AddPage(Scene& scene) {
    Object& root = scene.CreateObject("Page");
    Canvas& canvas = root.Add<Canvas>();
    // Positions and sizes on the page are in units of a 1920 by 1080 screen.
    canvas.referenceSize = {1920, 1080};
    AudioSource& speaker = root.Add<AudioSource>();
    // The source only plays the one-shot chimes of the drop button, so it must not start by
    // itself.
    speaker.playOnEnable = false;

    // The rows are placed by hand from the panel's top: the title ends at 16 + 84 = 100, the texts
    // at 238 and 370, the name field at 580 and the greeting at 650. The drop button hangs on the
    // bottom edge and its top lies at 800 - 140 = 660, so a taller row needs the ones below it
    // moved.
    Image& panel = Plate(root, "Panel", {0, 1}, {48, -48}, kPanelSize, kPanel);
    Object& title = Element(panel.Owner(), "Title", {0, 1}, {0, -16}, {kPanelSize.x, kRowHeight});
    // The tag's index 0 picks the first entry of `inlineSprites`.
    Text(title, "Text", "<color=#FFB400>Wavebreak</color> playground <sprite index=0>", 58).inlineSprites = {Chime()};
    Object& english = Element(panel.Owner(), "English", {0, 1}, {0, -108}, {kPanelSize.x, 130});
    Text(english, "Text",
         "Shapes <s>float</s> fall, bounce and <color=#7CFFB2>collide</color>. Press "
         "<size=48>Drop</size> for more; sparks never stop: ∞",
         34);
    Object& russian = Element(panel.Owner(), "Russian", {0, 1}, {0, -240}, {kPanelSize.x, 130});
    Text(russian, "Text",
         "Фигуры падают и <color=#7CFFB2>сталкиваются</color>. Нажмите <size=48>«Бросить»</size>, "
         "чтобы добавить ещё. Искры: <color=#FFB400>∞",
         34);
    Object& greetingRow = Element(panel.Owner(), "Greeting", {0, 1}, {0, -590}, {kPanelSize.x, 60});
    Label& greeting = Text(greetingRow, "Text", "Hello!", 36, {0.5f, 0.5f});

    AddSoundToggle(panel.Owner());
    AddVolumeSlider(panel.Owner());
    AddNameField(panel.Owner(), greeting);
    AddDropButton(panel.Owner(), speaker);
}

}  // namespace Wavebreak::Playground
