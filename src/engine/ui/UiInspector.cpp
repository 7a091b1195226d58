/*
 * Reports what a player could see and click, using the frames, masks and hit tests that real input
 * uses. `FindClickTarget` first rules out elements that are hidden or disabled, then tries points
 * on the element until a press there would reach it; given a name, it does so for the objects that
 * match. The text queries share one walk over the visible labels. Layout groups are applied before
 * anything is measured, so these calls can move elements.
 */
#include "engine/ui/UiInspector.h"

#include <fmt/format.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/widgets/Control.h"

namespace Engine {
namespace {

using Status = UiInspector::ClickTarget::Status;

/// Where on an element a click is tried: its middle first, then around it, as fractions of its rectangle.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f},   {0.25f, 0.5f},  {0.75f, 0.5f},  {0.5f, 0.25f}, {0.5f, 0.75f},
                            {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};

// The target's point is left at its default, so it means nothing on a failure.
UiInspector::ClickTarget Fail(Status status, std::string reason) {
    UiInspector::ClickTarget target;
    target.status = status;
    target.reason = std::move(reason);
    return target;
}

bool OnScreen(Vec2 point) {
    // The edges count as on the screen: at 1920 by 1080 the point (1920, 1080) still passes.
    const Vec2 screen = Vec2(Ui::ScreenSize());
    return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

bool Overlap(const Rect& a, const Rect& b) {
    // Strict comparisons, so rectangles that merely touch, such as 0 to 10 and 10 to 20, do not
    // overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Whether the node's picture can be seen through the masks around it and, on a screen canvas, on the screen.
bool InView(const UiNode& node) {
    // Upright bounds are compared, so a rotated picture can count as in view when only a corner of
    // its bounds reaches in.
    const Rect bounds = node.picture.ScreenBounds();
    for (const UiNode* mask = node.mask; mask; mask = mask->mask)
        if (!Overlap(bounds, mask->picture.ScreenBounds())) return false;
    return node.canvas->inWorld || Overlap(bounds, {{0, 0}, Vec2(Ui::ScreenSize())});
}

template <class Visit>
void ForEachVisibleLabel(Visit&& visit) {
    for (const Canvas* canvas : UiRegistry::Get().DrawingOrder())
        UiTree::WalkCanvas(*canvas, [&](const UiNode& node) {
            // Labels can drop out for four reasons: a node without opacity, an empty text, a
            // colour or state tint with zero alpha, or a place out of view. Labels on canvases in
            // the world are visited too.
            if (node.opacity <= 0) return false;
            UiTree::ForEach<Label>(*node.object, [&](const Label& label) {
                if (!label.Text().empty() && label.color.a * label.stateTint.a > 0 && InView(node)) visit(label, node);
            });
            return true;
        });
}

float OpacityOf(const Object& element) {
    float opacity = 1;
    for (const Object* at = &element; at; at = at->Parent()) {
        // Opacities multiply up to and including the canvas object, so 0.5 inside 0.5 gives 0.25,
        // and a single 0 hides what is below it.
        if (const UiRect* area = at->Get<UiRect>()) opacity *= area->opacity;
        if (at->Get<Canvas>()) break;
    }
    return opacity;
}

/// Whether the point lies inside every mask above the element, up to its canvas.
bool UnmaskedAt(const Object& element, Vec2 point) {
    // Starts at the parent, because a mask on the element itself does not cut the element. The
    // canvas object's own mask is still tested before the loop stops.
    for (const Object* at = element.Parent(); at; at = at->Parent()) {
        if (const ClipMask* mask = at->Get<ClipMask>(); mask && mask->Enabled()) {
            const UiFrame frame = UiFrame::Of(*at);
            if (!mask->Contains(frame.ToLocal(point), frame.rect)) return false;
        }
        if (at->Get<Canvas>()) break;
    }
    return true;
}

bool Within(const Object* hit, const Object& element) {
    // A hit on a descendant counts, such as the label inside a button.
    return hit && (hit == &element || hit->IsChildOf(element));
}

/// Whether `object` is named `path`'s last part and has ancestors with its earlier parts, in order.
bool Matches(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.name != path.substr(slash == std::string_view::npos ? 0 : slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    // For "Shop/List/Buy" the object must be called Buy, which leaves "Shop/List". On the way up
    // an ancestor List shortens that to "Shop", and an ancestor Shop then empties it. Ancestors
    // with other names are passed over, so the parts need not be direct parents.
    std::string_view rest = path.substr(0, slash);
    for (const Object* at = object.Parent(); at && !rest.empty(); at = at->Parent()) {
        const size_t cut = rest.rfind('/');
        const std::string_view part = rest.substr(cut == std::string_view::npos ? 0 : cut + 1);
        if (at->name == part) rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(0, cut);
    }
    return rest.empty();
}

void Collect(const Object& object, std::string_view path, std::vector<const Object*>& found) {
    // Hidden objects are collected as well, so that a search can answer that something is hidden
    // and not that it is missing.
    if (Matches(object, path)) found.push_back(&object);
    for (const auto& child : object.Children()) Collect(*child, path, found);
}

}  // namespace

UiInspector::ClickTarget UiInspector::FindClickTarget(const Object& element) {
    // The order of the checks picks the reason: an element both hidden and disabled is reported as
    // hidden.
    if (!element.ActiveInHierarchy()) return Fail(Status::Hidden, "is hidden");
    const Canvas* canvas = element.GetInParent<Canvas>();
    if (!canvas || !canvas->IsLive() || canvas->inWorld) return Fail(Status::Hidden, "is not on a screen canvas");
    if (OpacityOf(element) <= 0) return Fail(Status::Hidden, "is transparent");
    if (const Control* control = element.Get<Control>(); control && !control->IsUsable())
        return Fail(Status::Disabled, "is not interactable");
    // Must come before the frame is read, or the probes would lie where the element was before its
    // group moved it.
    Ui::UpdateLayout();
    const UiFrame frame = UiFrame::Of(element);
    std::string cover;
    bool anyOnScreen = false, anyUnmasked = false;
    for (Vec2 probe : kProbes) {
        // In a rectangle from (-50, -20) to (50, 20) the probe (0.25, 0.5) is the local point
        // (-25, 0), which the frame then maps to pixels.
        const Vec2 point = frame.ToScreen(frame.rect.At(probe));
        if (!OnScreen(point)) continue;
        anyOnScreen = true;
        if (!UnmaskedAt(element, point)) continue;
        anyUnmasked = true;
        Object* hit = Ui::ElementAt(point);
        // Either the press goes to this very element, or the element has no pointer handler of its
        // own and it or a descendant is hit. A child with its own live handler takes the press
        // from a button at that point, though another probe may still succeed.
        if (Ui::PointerTargetAt(point) == &element || (Within(hit, element) && !element.Get<PointerHandler>())) {
            ClickTarget target;
            target.status = Status::Clickable;
            target.point = point;
            return target;
        }
        // The first obstacle is kept; as the middle is probed first, it is the one nearest the
        // middle that was tested.
        if (cover.empty()) cover = hit ? fmt::format("is covered by {}", hit->name) : "catches no pointer";
    }
    // The reason tells how far the best probe came: never on the screen, on it but masked, or
    // unmasked but not reaching the element.
    if (!anyOnScreen) return Fail(Status::Hidden, "is off the screen");
    if (!anyUnmasked) return Fail(Status::Hidden, "is masked away, as when scrolled out of a list");
    return Fail(Status::Covered, cover);
}

UiInspector::ClickTarget UiInspector::FindClickTarget(std::string_view name) {
    std::vector<const Object*> found;
    for (Scene* scene : {&Scenes::Active(), &Scenes::Kept()})
        for (const Object* root : scene->Roots()) Collect(*root, name, found);
    if (found.empty()) return Fail(Status::Missing, fmt::format("{} does not exist", name));
    // Failures are ranked by the numeric order of `Status`, so reordering that enum changes which
    // one is reported. Between equal ones the earlier stays.
    ClickTarget best;
    for (const Object* element : found) {
        ClickTarget target = FindClickTarget(*element);
        if (target) return target;
        // Of the failures, the one that says most: covered or disabled over merely hidden.
        if (best.status == Status::Missing || target.status > best.status) best = std::move(target);
    }
    return best;
}

std::vector<std::string> UiInspector::VisibleTexts() {
    Ui::UpdateLayout();
    std::vector<std::string> texts;
    // A text shown by several labels appears once for each of them.
    ForEachVisibleLabel([&](const Label& label, const UiNode&) { texts.push_back(label.Text()); });
    return texts;
}

std::vector<std::string> UiInspector::ClickableButtons() {
    Ui::UpdateLayout();
    // Controls are gathered first and tested after the walk, since `FindClickTarget` applies the
    // layout and walks the canvases again itself.
    std::vector<const Control*> controls;
    for (const Canvas* canvas : UiRegistry::Get().DrawingOrder()) {
        if (canvas->inWorld) continue;
        UiTree::WalkCanvas(*canvas, [&](const UiNode& node) {
            UiTree::ForEach<Control>(*node.object, [&](const Control& control) { controls.push_back(&control); });
            return true;
        });
    }
    std::vector<std::string> names;
    for (const Control* control : controls)
        if (control->IsUsable() && FindClickTarget(control->Owner())) names.push_back(control->Owner().name);
    return names;
}

std::vector<std::string> UiInspector::CrampedTexts(float smallestScale) {
    Ui::UpdateLayout();
    std::vector<std::string> texts;
    const Rect screen{{0, 0}, Vec2(Ui::ScreenSize())};
    constexpr float kTolerancePixels = 1;
    ForEachVisibleLabel([&](const Label& label, const UiNode& node) {
        // The text is laid out in the size the label has now, so the overflow and scale are those
        // of the current layout.
        const TextLayout& layout = label.LayoutIn(node.frame.rect.Size());
        const Rect bounds = node.frame.ScreenBounds();
        // One pixel of slack absorbs rounding: a left edge at -0.5 passes and one at -1.5 is off
        // the screen. A canvas in the world has no screen edge to keep to.
        const bool offScreen =
            !node.canvas->inWorld &&
            (bounds.min.x < screen.min.x - kTolerancePixels || bounds.min.y < screen.min.y - kTolerancePixels ||
             bounds.max.x > screen.max.x + kTolerancePixels || bounds.max.y > screen.max.y + kTolerancePixels);
        if (layout.Overflows() || layout.Scale() < smallestScale || offScreen) texts.push_back(label.Text());
    });
    return texts;
}

}  // namespace Engine
