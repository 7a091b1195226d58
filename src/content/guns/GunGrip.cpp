#include "content/guns/GunGrip.h"

#include "content/guns/GunParts.h"

#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <tuple>

#include "content/characters/HumanoidSkeleton.h"
#include "content/characters/PoseMath.h"
#include "engine/math/Math.h"

namespace Wavebreak {

using namespace Engine;
using Halvorn::Brask::Scripts::WeaponsHelper::HandsPose;
using Halvorn::Brask::Scripts::WeaponsHelper::WeaponInfo;

namespace {

// The hero skeleton's measures at the default height, metres: from the spine bone to the chest bone and on to the
// shoulder joints, and the arm's two bones.
constexpr float kDefaultHeight = 1.8f;
constexpr float kSpineToChest = 0.2f, kChestToShoulder = 0.17f;
constexpr float kUpperArm = 0.28f, kForearm = 0.26f;
// The hand's palm block, from the wrist, and the torso block the stock must keep out of.
constexpr Vec3 kPalm{0, -0.06f, 0.005f};
constexpr float kChestUnderSpan = 0.1f, kChestDepth = 0.25f;
// The torso block runs from the belly up over the neck and the head, so no stock rests above the shoulder.
constexpr float kTorsoTop = 0.8f, kTorsoBottom = -0.15f;
constexpr float kGripClearance = 0.03f;
/// A stock presses into the chest or the side no deeper than the first of these that lets both hands hold; the
/// heroes' arms are too short, and a titan's chest too broad, for a stock held clear of the body with the other
/// hand on the fore-end.
constexpr std::array kStockPresses{0.07f, 0.12f, 0.2f, 0.28f};
// An arm reaches at most this share of its length, so the elbow always keeps a bend, and at least the lower share.
constexpr float kMostReach = 0.97f, kLeastReach = 0.4f;
// How far the left hand may slide back from the support point toward the grip, in steps.
constexpr std::array kSupportShares{1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
// The search box of the grip, in default-body metres from the spine bone, and its step.
constexpr float kSearchStep = 0.025f;
/// The first pass steps this many fine steps at once.
constexpr float kCoarseSteps = 2;
constexpr Vec3 kSearchLow{-0.05f, -0.15f, 0.0f}, kSearchHigh{0.35f, 0.4f, 0.6f};
// Where the left palm closes on a pistol: over the right hand's fingers, on the grip's left.
constexpr Vec3 kPistolCup{-0.04f, -0.025f, 0.02f};
// Elbow hints: out, down and back from the shoulder.
constexpr Vec3 kRightElbow{0.08f, -0.4f, -0.1f}, kLeftElbow{-0.1f, -0.4f, 0.05f};
/// Aimed in third person the upper body turns about a point this high on the hero toward the camera's look point,
/// which stands this far ahead of the head at about the head's height and a few degrees right of the crosshair's
/// line. The aimed gun turns back (pitch down, yaw left, degrees) so that its barrel meets the crosshair 20 m out:
/// by the look's own pitch over the turning point, less the crosshair line's fall, and by the constant yaw.
constexpr float kAimTurnHeight = 1.3f, kLookAhead = 5;
constexpr float kCrosshairFall = -2.5f, kAimYaw = -3.4f;
/// The pulled-back pose near a wall tips the barrel up this far.
constexpr float kWallPitch = -55;
// Each finger joint and thumb joint bends this far round the grip and the fore-end.
constexpr float kFingerCurl = 50, kThumbCurl = 20;

/// The pose a hold prefers: the grip's height and side from the spine bone, and how much it dislikes reaching out.
/// An aimed stock is pressed into the shoulder, so it starts from a deeper press.
struct Preference {
    Vec3 grip;
    float forwardCost;
    float leastPress;
};
constexpr Preference kLowReady{{0.14f, 0.12f, 0.0f}, 0.3f, 0};
constexpr Preference kAimed{{0.18f, 0.4f, 0.1f}, 0.1f, 0.15f};
constexpr Preference kPistolLow{{0.06f, 0.18f, 0.3f}, 0.2f, 0};
constexpr Preference kPistolAimed{{0.05f, 0.3f, 0.45f}, 0.05f, 0};
constexpr float kSideCost = 0.5f;

/// The hero's upper body, in the spine bone's frame.
struct Body {
    float unit;
    Vec3 rightShoulder, leftShoulder;
    float arm;
    float chestHalfWidth, chestFront;
    Vec3 palm;
};

Body BodyOf(const HeroLook& look) {
    const float u = look.body.height / kDefaultHeight;
    const float y = (kSpineToChest + kChestToShoulder) * u;
    const float half = look.body.shoulderWidth / 2;
    return {.unit = u,
            .rightShoulder = {half, y, 0},
            .leftShoulder = {-half, y, 0},
            .arm = (kUpperArm + kForearm) * u * look.body.armLength,
            .chestHalfWidth = (look.body.shoulderWidth - kChestUnderSpan * look.bulk.limbs * u) / 2,
            .chestFront = kChestDepth * look.bulk.chest * u / 2,
            .palm = kPalm * look.bulk.hands * u};
}

/// A placement: position and rotation.
struct Place {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 Apply(Vec3 p) const { return position + rotation * p; }
};

/// The grip's middle line in the gun's frame, from the middle of its top edge to the middle of its bottom edge,
/// read off the grip's side outline (front top, back top, back bottom, front bottom).
struct GripLine {
    Vec3 top{0}, bottom{0};
    Vec3 Centre() const { return (top + bottom) * 0.5f; }
};

GripLine GripOf(GunKind kind) {
    const GunPart& side = GripParts(GunDesigns()[static_cast<size_t>(kind)].grip).front();
    const auto& o = side.outline;
    const auto mid = [](SidePoint a, SidePoint b) { return Vec3{0, (a.y + b.y) / 2, (a.z + b.z) / 2}; };
    return {mid(o[0], o[1]), mid(o[2], o[3])};
}

/// The right hand's turn in the gun's frame: the palm's width runs up the raked grip, the fingers round its front,
/// the wrist straight behind.
Quat RightHandInGun(const GripLine& grip) {
    return LookRotation(Normalized(grip.top - grip.bottom), Vec3{0, 0, -1});
}

/// A gun's hold with the line of its grip.
struct Hold {
    GunHold gun;
    GripLine grip;
};

/// The wrist's placement that puts the palm's middle on `point` with the hand turned by `turn`.
Place WristFor(Vec3 point, const Quat& turn, const Body& body) {
    return {point - turn * body.palm, turn};
}

/// The left hand's turn: its wrist toward the elbow below the left shoulder, the thumb along the barrel.
Quat LeftHandTurn(Vec3 point, const Place& gun, const Body& body) {
    const Vec3 elbow = body.leftShoulder + Vec3{0, -kUpperArm * body.unit, 0};
    const Vec3 towardElbow = Normalized(elbow - point);
    const Vec3 along = gun.rotation * Vec3{0, 0, 1};
    const Vec3 thumb = Normalized(along - towardElbow * Dot(along, towardElbow));
    return LookRotation(thumb, towardElbow);
}

bool Reaches(Vec3 wrist, Vec3 shoulder, const Body& body) {
    const float d = Length(wrist - shoulder);
    return d <= kMostReach * body.arm && d >= kLeastReach * body.arm;
}

/// How deep a point lies inside the torso block, through its nearest face; 0 outside.
float TorsoDepth(Vec3 p, const Body& body) {
    const float u = body.unit;
    const float depth = std::min(
        {body.chestHalfWidth - std::abs(p.x), kTorsoTop * u - p.y, p.y - kTorsoBottom * u, body.chestFront - p.z});
    return std::max(depth, 0.0f);
}

/// Both hands' wrists for a gun placement, with the left palm at `share` of the way to the support point.
struct Wrists {
    Place right, left;
    HandsPose Pose() const {
        return {right.position, EulerAngles(right.rotation), left.position, EulerAngles(left.rotation)};
    }
};

/// Where the left palm holds in the gun's frame.
Vec3 SupportFor(const Hold& hold, float share, const Body& body) {
    return hold.gun.oneHanded ? hold.grip.Centre() + kPistolCup * body.unit
                              : Lerp(hold.grip.Centre(), hold.gun.support, share);
}

Wrists WristsFor(const Place& gun, const Hold& hold, float share, const Body& body) {
    const Quat rightTurn = gun.rotation * RightHandInGun(hold.grip);
    const Vec3 point = gun.Apply(SupportFor(hold, share, body));
    return {WristFor(gun.Apply(hold.grip.Centre()), rightTurn, body),
            WristFor(point, LeftHandTurn(point, gun, body), body)};
}

/// The first stock press allowed that takes a stock this deep in the torso; none when it is deeper than all.
std::optional<size_t> PressFor(float depth, const Preference& want, const Body& body) {
    for (size_t i = 0; i < kStockPresses.size(); ++i)
        if (kStockPresses[i] >= want.leastPress && depth <= kStockPresses[i] * body.unit) return i;
    return std::nullopt;
}

/// How good a placement is: the shallowest stock press first, then the furthest hold, then the preference.
struct Rank {
    size_t press, share;
    float cost;
    bool operator<(const Rank& other) const {
        return std::tie(press, share, cost) < std::tie(other.press, other.share, other.cost);
    }
};

struct Found {
    HandsPose hands;
    float share;
};

/// How many positions `step` apart a search visits from `low` to `high`, both ends counted; an end that rounding
/// leaves a hair short still counts.
int Samples(float low, float high, float step) {
    constexpr float kEndSlack = 1e-3f;
    return high < low ? 0 : int(std::floor((high - low) / step + kEndSlack)) + 1;
}

/// The best placement found in a box of grip positions.
struct Best {
    Rank rank;
    Wrists hands;
    Vec3 grip;
};

/// The grip position nearest the preference at which both hands reach, with the stock pressed in as little and the
/// left hand as far forward as any placement in the box allows.
std::optional<Best> SearchBox(const Hold& hold, const Quat& turn, const Preference& want, const Body& body, Vec3 low,
                              Vec3 high, float step) {
    std::optional<Best> best;
    const std::array count{Samples(low.x, high.x, step), Samples(low.y, high.y, step), Samples(low.z, high.z, step)};
    for (int i = 0; i < count[0]; ++i)
        for (int j = 0; j < count[1]; ++j)
            for (int k = 0; k < count[2]; ++k) {
                const Vec3 grip = low + Vec3{float(i), float(j), float(k)} * step;
                const Vec3 off = grip - want.grip * body.unit;
                const float cost = off.y * off.y + kSideCost * off.x * off.x + want.forwardCost * off.z * off.z;
                const Place gun{grip - turn * hold.grip.Centre(), turn};
                // The right hand, the grip and the stock do not depend on where the left hand holds.
                const Wrists full = WristsFor(gun, hold, kSupportShares.front(), body);
                if (!Reaches(full.right.position, body.rightShoulder, body)) continue;
                if (TorsoDepth(gun.Apply(hold.grip.Centre()) - Vec3{0, 0, kGripClearance * body.unit}, body) > 0)
                    continue;
                const auto press = PressFor(TorsoDepth(gun.Apply(hold.gun.stock), body), want, body);
                if (!press) continue;
                for (size_t share = 0; share < kSupportShares.size(); ++share) {
                    const Rank rank{*press, share, cost};
                    if (best && !(rank < best->rank)) break;
                    const Wrists hands = share == 0 ? full : WristsFor(gun, hold, kSupportShares[share], body);
                    if (!Reaches(hands.left.position, body.leftShoulder, body)) continue;
                    best = Best{rank, hands, grip};
                    break;
                }
            }
    return best;
}

/// A coarse pass over the whole box, refined around its best; a fine pass over the whole box when the coarse one
/// finds nothing, as a narrow fit can fall between its points.
std::optional<Found> Search(const Hold& hold, const Quat& turn, const Preference& want, const Body& body) {
    const Vec3 low = kSearchLow * body.unit, high = kSearchHigh * body.unit;
    const float step = kSearchStep * body.unit;
    std::optional<Best> best = SearchBox(hold, turn, want, body, low, high, step * kCoarseSteps);
    if (best) {
        const Vec3 reach{step * kCoarseSteps};
        if (auto fine = SearchBox(hold, turn, want, body, best->grip - reach, best->grip + reach, step / 2);
            fine && !(best->rank < fine->rank))
            best = fine;
    } else {
        best = SearchBox(hold, turn, want, body, low, high, step);
    }
    if (!best) return std::nullopt;
    return Found{best->hands.Pose(), kSupportShares[best->rank.share]};
}

/// The pose, or the preference itself at the smallest share when no placement fits.
Found Solve(const Hold& hold, const Quat& turn, const Preference& want, const Body& body) {
    if (auto found = Search(hold, turn, want, body)) return *found;
    const Vec3 grip = want.grip * body.unit;
    const Place gun{grip - turn * hold.grip.Centre(), turn};
    return {WristsFor(gun, hold, kSupportShares.back(), body).Pose(), kSupportShares.back()};
}

/// The aimed gun's turn against the upper body for a body whose head stands at its height.
Quat AimTurn(const HeroLook& look) {
    const auto skeleton = HumanoidSkeleton(look.body);
    const float head = BonePositions(*skeleton, skeleton->BindPose())[size_t(skeleton->Find(HumanBone::Head))].y;
    const float lookPitch = std::atan((head - kAimTurnHeight) / kLookAhead) * kRadToDeg;
    return Euler(kCrosshairFall + lookPitch, kAimYaw, 0);
}

Hold HoldOf(GunKind kind) {
    return {BuildGunModel(kind).hold, GripOf(kind)};
}

}  // namespace

namespace {

/// Skins of one body share their slot, so each gun is solved once per body.
struct Solved {
    GunKind kind;
    BodyProportions body;
    BodyBulk bulk;
    WeaponInfo info;
    float share;
};

const Solved& SolveFor(GunKind kind, const HeroLook& look) {
    static std::deque<Solved> solved;
    for (const Solved& entry : solved)
        if (entry.kind == kind && entry.body == look.body && entry.bulk.limbs == look.bulk.limbs &&
            entry.bulk.chest == look.bulk.chest && entry.bulk.hands == look.bulk.hands)
            return entry;
    const Hold hold = HoldOf(kind);
    const Body body = BodyOf(look);
    const bool pistol = hold.gun.oneHanded;
    const Found low = Solve(hold, kIdentity, pistol ? kPistolLow : kLowReady, body);
    const Found aimed = Solve(hold, AimTurn(look), pistol ? kPistolAimed : kAimed, body);
    const Found wall = Solve(hold, Euler(kWallPitch, 0, 0), pistol ? kPistolLow : kLowReady, body);
    WeaponInfo info;
    // The gun takes the hand's scale, so a titan's gun is as large as the titan.
    info.WeaponSize = Vec3{1};
    // The gun hangs from the right hand: the inverse of the wrist's placement in the gun's frame.
    const Quat inHand = Inverse(RightHandInGun(hold.grip));
    info.WeaponRotation = EulerAngles(inHand);
    info.WeaponPosition = body.palm - inHand * hold.grip.Centre();
    info.SetNorm(low.hands);
    info.SetCrouch(low.hands);
    info.SetAim(aimed.hands);
    info.SetWall(wall.hands);
    info.disableElbowIK = false;
    info.RightElbowPosition = body.rightShoulder + kRightElbow * body.unit;
    info.LeftElbowPosition = body.leftShoulder + kLeftElbow * body.unit;
    info.FingersRightX = info.FingersLeftX = kFingerCurl;
    info.ThumbRightX = info.ThumbLeftX = kThumbCurl;
    return solved.emplace_back(Solved{kind, look.body, look.bulk, info, low.share});
}

}  // namespace

WeaponInfo GunHandSlot(GunKind kind, const HeroLook& look) {
    return SolveFor(kind, look).info;
}

float GunSupportReach(GunKind kind, const HeroLook& look) {
    return SolveFor(kind, look).share;
}

Vec3 GunPalmPoint(const HeroLook& look) {
    return BodyOf(look).palm;
}

Vec3 GunRightHold(GunKind kind) {
    return GripOf(kind).Centre();
}

Vec3 GunLeftHold(GunKind kind, const HeroLook& look) {
    return SupportFor(HoldOf(kind), GunSupportReach(kind, look), BodyOf(look));
}

}  // namespace Wavebreak
