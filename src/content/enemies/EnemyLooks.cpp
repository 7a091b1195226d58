/*
 * Describes ten enemies as data: proportions, limb thickness, a palette and a list of simple
 * shapes hung on bones. Each look joins a common trunk to its own details, and a part names a
 * paint slot instead of a colour, so one palette entry can recolour several parts. Offsets are in
 * metres from the bone, with +z to the front. The looks are built once, on first use, and looked
 * up by the enemy type's number, so their order in the list matters.
 */
#include "content/enemies/EnemyLooks.h"

namespace Wavebreak {

using Engine::Color;
using Engine::Vec3;
using B = Engine::HumanBone;
using S = PartShape;
using P = Paint;

namespace {

using Parts = std::vector<EnemyPart>;

/// Hips, belly, chest and neck: the trunk every enemy stands on, in its own sizes.
Parts Trunk(Vec3 hips, Vec3 belly, Vec3 chest, float neck, P lower, P upper) {
    // Only the sizes change between enemies; the offsets are fixed, so a bigger chest grows around
    // the same point and details placed on its surface must move with it. Boxes and rounded boxes
    // take full width, height and depth, balls a radius, and cylinders, cones and capsules a
    // radius and a height, which is why their last number is 0. The neck is painted as skin on
    // every enemy.
    return {{B::Hips, S::Rounded, hips, {0, 0, 0}, {}, lower},
            {B::Spine, S::Rounded, belly, {0, 0.1f, 0}, {}, upper},
            {B::Chest, S::Rounded, chest, {0, 0.12f, 0}, {}, upper},
            {B::Neck, S::Cylinder, {neck, 0.12f, 0}, {0, 0.05f, 0}, {}, P::Skin}};
}

Parts Join(Parts a, const Parts& b) {
    // The first list is taken by value, so the temporary trunk is extended and handed back without
    // touching the second list. The trunk's parts stay in front of the details.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::array<Color, kPaintCount> Palette(uint32_t skin, uint32_t top, uint32_t trim, uint32_t bottom, uint32_t shoes,
                                       uint32_t hair, uint32_t eyes, uint32_t accent) {
    // Position alone ties a colour to its paint slot, so this order must follow the Paint enum. A
    // slot added to the enum would get a default colour until it is added here too.
    return {Color::Hex(skin),  Color::Hex(top),  Color::Hex(trim), Color::Hex(bottom),
            Color::Hex(shoes), Color::Hex(hair), Color::Hex(eyes), Color::Hex(accent)};
}

// A hooded shambler with a heavy jaw and glowing eyes.
EnemyLook Shambler() {
    // The empty body keeps the default proportions. Flat details are set to break through the
    // surface they decorate: the belly is 0.24 deep, so its front lies at 0.12, and the trim box
    // centred at 0.125 reaches 0.135. Make the belly 0.03 deeper and the trim disappears inside
    // it. A closing true marks a part that comes as a pair, such as the eyes, and its offset is
    // given for one side only.
    return {.name = "Default",
            .type = eEnemyType::Default,
            .body = {},
            .colors = Palette(0x7BC043, 0xF28C28, 0xFFE3B0, 0x3B5BA5, 0x5A3A22, 0x2E5E1E, 0xFFF27A, 0x7A1E1E),
            .parts =
                Join(Trunk({0.34f, 0.2f, 0.22f}, {0.36f, 0.2f, 0.24f}, {0.44f, 0.3f, 0.27f}, 0.055f, P::Bottom, P::Top),
                     {{B::Chest, S::Rounded, {0.3f, 0.14f, 0.12f}, {0, 0.22f, -0.15f}, {}, P::Top},
                      {B::Spine, S::Box, {0.22f, 0.08f, 0.02f}, {0, 0.08f, 0.125f}, {}, P::Trim},
                      {B::Chest, S::Box, {0.015f, 0.12f, 0.015f}, {0.05f, 0.2f, 0.14f}, {}, P::Trim, true},
                      {B::Head, S::Ball, {0.15f, 0, 0}, {0, 0.12f, 0.01f}, {}, P::Skin},
                      {B::Head, S::Rounded, {0.2f, 0.09f, 0.16f}, {0, 0.01f, 0.05f}, {}, P::Skin},
                      {B::Head, S::Box, {0.13f, 0.025f, 0.02f}, {0, 0.02f, 0.13f}, {}, P::Accent},
                      {B::Head, S::Ball, {0.03f, 0, 0}, {0.055f, 0.15f, 0.13f}, {}, P::Eyes, true},
                      {B::Head, S::Box, {0.06f, 0.015f, 0.02f}, {0.055f, 0.19f, 0.135f}, {}, P::Hair, true},
                      {B::Head, S::Rounded, {0.2f, 0.05f, 0.2f}, {0, 0.25f, -0.01f}, {}, P::Hair}})};
}

// A lean feral cat: pointed ears, a snout with whiskers, a striped vest and a tail raised behind.
EnemyLook Cat() {
    // Arms, legs and hips take the skin paint, so the fur shows everywhere but under the vest. The
    // tail is a capsule 0.45 long, tilted 50 degrees backward about its middle: its upper end
    // comes out near y = 0.265, z = -0.46, where the ball sits as a tuft. A new length or tilt
    // means a new place for the ball. The inner ears are smaller cones set 0.025 forward, so they
    // show in front of the outer ones.
    return {
        .name = "Cat",
        .type = eEnemyType::Cat,
        .body = {.height = 1.7f, .shoulderWidth = 0.42f, .hipWidth = 0.18f, .armLength = 1.05f},
        .limbBulk = 0.85f,
        .arms = P::Skin,
        .legs = P::Skin,
        .colors = Palette(0x9B6BDB, 0x4B2C7F, 0xE9D8FF, 0x9B6BDB, 0xF7A8C8, 0x5E3596, 0xB6FF3B, 0xFF7FB0),
        .parts = Join(Trunk({0.3f, 0.18f, 0.2f}, {0.3f, 0.2f, 0.22f}, {0.38f, 0.28f, 0.24f}, 0.05f, P::Skin, P::Top),
                      {{B::Chest, S::Box, {0.16f, 0.28f, 0.02f}, {0, 0.08f, 0.122f}, {}, P::Trim},
                       {B::Head, S::Rounded, {0.28f, 0.24f, 0.24f}, {0, 0.12f, 0.02f}, {}, P::Skin},
                       {B::Head, S::Cone, {0.07f, 0.14f, 0}, {0.09f, 0.29f, 0}, {0, 0, -15}, P::Skin, true},
                       {B::Head, S::Cone, {0.04f, 0.09f, 0}, {0.09f, 0.28f, 0.025f}, {0, 0, -15}, P::Accent, true},
                       {B::Head, S::Rounded, {0.12f, 0.08f, 0.08f}, {0, 0.07f, 0.14f}, {}, P::Trim},
                       {B::Head, S::Ball, {0.025f, 0, 0}, {0, 0.1f, 0.18f}, {}, P::Accent},
                       {B::Head, S::Ball, {0.035f, 0, 0}, {0.065f, 0.15f, 0.125f}, {}, P::Eyes, true},
                       {B::Head, S::Box, {0.012f, 0.05f, 0.01f}, {0.065f, 0.15f, 0.158f}, {}, P::Hair, true},
                       {B::Head, S::Box, {0.12f, 0.008f, 0.008f}, {0.1f, 0.07f, 0.15f}, {}, P::Hair, true},
                       {B::Hips, S::Capsule, {0.04f, 0.45f, 0}, {0, 0.12f, -0.29f}, {-50, 0, 0}, P::Skin},
                       {B::Hips, S::Ball, {0.06f, 0, 0}, {0, 0.27f, -0.47f}, {}, P::Hair}})};
}

// A patrolman in a peaked cap, with a badge, epaulettes, a belt and a moustache.
EnemyLook Cop() {
    // Slots are used here for their colour and not their name: the moustache and the cap's peak
    // take the shoes' near-black, the tie and the cap the hair's navy. Changing either colour
    // changes them together. The belt is 0.03 wider and deeper than the hips, so it stands out
    // 0.015 all round, with the buckle just in front of it. The badge isn't paired and stays on
    // one side of the chest.
    return {
        .name = "Cop",
        .type = eEnemyType::Cop,
        .body = {.height = 1.85f, .shoulderWidth = 0.54f, .hipWidth = 0.21f},
        .colors = Palette(0x9FC7A0, 0x2B55B5, 0xFFD23F, 0x18213A, 0x121212, 0x14224A, 0xFF4A3D, 0x2A2018),
        .parts = Join(Trunk({0.36f, 0.2f, 0.23f}, {0.38f, 0.2f, 0.25f}, {0.48f, 0.3f, 0.27f}, 0.06f, P::Bottom, P::Top),
                      {{B::Hips, S::Box, {0.39f, 0.05f, 0.26f}, {0, 0.08f, 0}, {}, P::Accent},
                       {B::Hips, S::Box, {0.06f, 0.04f, 0.02f}, {0, 0.08f, 0.133f}, {}, P::Trim},
                       {B::Chest, S::Box, {0.06f, 0.07f, 0.02f}, {-0.11f, 0.17f, 0.137f}, {}, P::Trim},
                       {B::Chest, S::Box, {0.12f, 0.03f, 0.1f}, {0.18f, 0.27f, 0}, {}, P::Trim, true},
                       {B::Chest, S::Box, {0.05f, 0.22f, 0.02f}, {0, 0.1f, 0.137f}, {}, P::Hair},
                       {B::Head, S::Ball, {0.14f, 0, 0}, {0, 0.12f, 0.01f}, {}, P::Skin},
                       {B::Head, S::Rounded, {0.04f, 0.06f, 0.05f}, {0, 0.11f, 0.14f}, {}, P::Skin},
                       {B::Head, S::Ball, {0.025f, 0, 0}, {0.05f, 0.14f, 0.125f}, {}, P::Eyes, true},
                       {B::Head, S::Box, {0.12f, 0.03f, 0.03f}, {0, 0.07f, 0.14f}, {}, P::Shoes},
                       {B::Head, S::Cylinder, {0.155f, 0.09f, 0}, {0, 0.24f, 0}, {}, P::Hair},
                       {B::Head, S::Cylinder, {0.175f, 0.03f, 0}, {0, 0.3f, 0.02f}, {}, P::Hair},
                       {B::Head, S::Box, {0.2f, 0.02f, 0.1f}, {0, 0.21f, 0.15f}, {-10, 0, 0}, P::Shoes},
                       {B::Head, S::Box, {0.04f, 0.04f, 0.015f}, {0, 0.26f, 0.158f}, {}, P::Trim}})};
}

// A blue-skinned DJ: headphones, an orange crest and a record on a chain over a pink jacket.
EnemyLook DJ() {
    // The ear cups are cylinders laid on their side by the quarter turn about z. The trim disc is
    // narrower but 0.01 longer, so it shows as a cap in the middle of the cup; the record and its
    // label use the same trick facing forward. The headband is 0.345 wide, so its ends at 0.1725
    // meet the outer faces of the uprights, centred at 0.155 and 0.035 wide. Move the uprights and
    // the band must change too.
    return {.name = "DJ",
            .type = eEnemyType::DJ,
            .body = {.height = 1.78f, .shoulderWidth = 0.48f},
            .colors = Palette(0x6FB7E9, 0xFF3FA4, 0x2EE6E6, 0x23232E, 0xF2F2F2, 0xFF8A00, 0xFFFFFF, 0x1B1B1B),
            .parts =
                Join(Trunk({0.34f, 0.2f, 0.22f}, {0.36f, 0.2f, 0.24f}, {0.46f, 0.3f, 0.26f}, 0.055f, P::Bottom, P::Top),
                     {{B::Chest, S::Box, {0.04f, 0.3f, 0.02f}, {0, 0.11f, 0.132f}, {}, P::Trim},
                      {B::Chest, S::Cylinder, {0.075f, 0.02f, 0}, {0, 0.13f, 0.15f}, {90, 0, 0}, P::Accent},
                      {B::Chest, S::Cylinder, {0.03f, 0.026f, 0}, {0, 0.13f, 0.15f}, {90, 0, 0}, P::Trim},
                      {B::Head, S::Rounded, {0.24f, 0.26f, 0.24f}, {0, 0.13f, 0.01f}, {}, P::Skin},
                      {B::Head, S::Box, {0.05f, 0.03f, 0.02f}, {0.055f, 0.15f, 0.128f}, {}, P::Eyes, true},
                      {B::Head, S::Box, {0.12f, 0.02f, 0.02f}, {0, 0.06f, 0.128f}, {}, P::Accent},
                      {B::Head, S::Cylinder, {0.075f, 0.06f, 0}, {0.14f, 0.13f, 0}, {0, 0, 90}, P::Accent, true},
                      {B::Head, S::Cylinder, {0.05f, 0.07f, 0}, {0.14f, 0.13f, 0}, {0, 0, 90}, P::Trim, true},
                      {B::Head, S::Box, {0.035f, 0.13f, 0.05f}, {0.155f, 0.22f, 0}, {}, P::Accent, true},
                      {B::Head, S::Box, {0.345f, 0.035f, 0.05f}, {0, 0.285f, 0}, {}, P::Accent},
                      {B::Head, S::Rounded, {0.05f, 0.12f, 0.26f}, {0, 0.3f, -0.01f}, {}, P::Hair}})};
}

// A small hunched parasite with long arms, a swollen head full of eyes, fangs and spikes.
EnemyLook Parasite() {
    // Long arms on short legs and a head 0.64 across give a 1.2 m body its outline. The back
    // spikes lean backward by 60 to 70 degrees, while the fangs and claws are cones turned by 180
    // so that they point down. The two pale lumps on the head are unpaired and placed unevenly on
    // purpose of shape: one is high on one side, the other low on the opposite side. The claw is
    // listed on the left hand and paired for the right.
    return {
        .name = "Parasite",
        .type = eEnemyType::Parasite,
        .body = {.height = 1.2f, .shoulderWidth = 0.34f, .hipWidth = 0.16f, .armLength = 1.35f, .legLength = 0.8f},
        .limbBulk = 1.15f,
        .arms = P::Skin,
        .legs = P::Skin,
        .colors = Palette(0xD2455A, 0xA32E45, 0xFF9DB0, 0xD2455A, 0x7A1F30, 0x5A1226, 0xFFE600, 0x1A0A0E),
        .parts = Join(Trunk({0.3f, 0.18f, 0.22f}, {0.32f, 0.2f, 0.26f}, {0.4f, 0.3f, 0.3f}, 0.06f, P::Skin, P::Top),
                      {{B::Chest, S::Cone, {0.05f, 0.16f, 0}, {0, 0.2f, -0.16f}, {-60, 0, 0}, P::Hair},
                       {B::Chest, S::Cone, {0.045f, 0.14f, 0}, {0, 0.04f, -0.16f}, {-65, 0, 0}, P::Hair},
                       {B::Spine, S::Cone, {0.04f, 0.12f, 0}, {0, 0.1f, -0.14f}, {-70, 0, 0}, P::Hair},
                       {B::Head, S::Ball, {0.32f, 0, 0}, {0, 0.2f, 0.06f}, {}, P::Skin},
                       {B::Head, S::Ball, {0.05f, 0, 0}, {0.09f, 0.24f, 0.35f}, {}, P::Eyes, true},
                       {B::Head, S::Ball, {0.035f, 0, 0}, {0.19f, 0.33f, 0.27f}, {}, P::Eyes, true},
                       {B::Head, S::Box, {0.24f, 0.05f, 0.05f}, {0, 0.06f, 0.35f}, {}, P::Accent},
                       {B::Head, S::Cone, {0.025f, 0.07f, 0}, {0.06f, 0.03f, 0.37f}, {180, 0, 0}, P::Trim, true},
                       {B::Head, S::Ball, {0.06f, 0, 0}, {-0.17f, 0.36f, -0.06f}, {}, P::Trim},
                       {B::Head, S::Ball, {0.05f, 0, 0}, {0.22f, 0.12f, -0.1f}, {}, P::Trim},
                       {B::Head, S::Cone, {0.06f, 0.18f, 0}, {0, 0.5f, -0.08f}, {-30, 0, 0}, P::Hair},
                       {B::Head, S::Cone, {0.05f, 0.15f, 0}, {0.16f, 0.42f, -0.14f}, {-40, 0, -30}, P::Hair, true},
                       {B::LeftHand, S::Cone, {0.02f, 0.09f, 0}, {0.02f, -0.13f, 0.02f}, {180, 0, 0}, P::Trim, true}})};
}

// A clerk with an egg-shaped head, big round glasses, a red tie and pens in the pocket.
EnemyLook Glasses() {
    // The lenses take the eyes' paint, and there are no other eyes behind them. A lens has a
    // radius of 0.06 against the rim's 0.075 and its front is at 0.16 against 0.1545, so the rim
    // shows as a dark ring 0.015 wide. The side pieces sit at x = 0.152, just outside the head's
    // half width of 0.15. The teeth borrow the white of the shirt, so a new shirt colour would
    // tint them.
    return {.name = "Glasses",
            .type = eEnemyType::Glasses,
            .body = {.height = 1.75f, .shoulderWidth = 0.46f},
            .colors = Palette(0xB5D38F, 0xF4F4EE, 0xD8282F, 0x7A5230, 0x3A2615, 0x1C1C1C, 0x9FE7FF, 0x202020),
            .parts =
                Join(Trunk({0.34f, 0.2f, 0.22f}, {0.35f, 0.2f, 0.23f}, {0.42f, 0.3f, 0.25f}, 0.05f, P::Bottom, P::Top),
                     {{B::Hips, S::Box, {0.35f, 0.04f, 0.235f}, {0, 0.08f, 0}, {}, P::Accent},
                      {B::Chest, S::Box, {0.06f, 0.24f, 0.02f}, {0, 0.08f, 0.128f}, {}, P::Trim},
                      {B::Chest, S::Box, {0.07f, 0.05f, 0.03f}, {0, 0.23f, 0.13f}, {}, P::Trim},
                      {B::Chest, S::Box, {0.015f, 0.07f, 0.015f}, {0.1f, 0.2f, 0.13f}, {}, P::Trim},
                      {B::Chest, S::Box, {0.015f, 0.07f, 0.015f}, {0.125f, 0.2f, 0.13f}, {}, P::Accent},
                      {B::Head, S::Rounded, {0.3f, 0.32f, 0.28f}, {0, 0.16f, 0.01f}, {}, P::Skin},
                      {B::Head, S::Rounded, {0.31f, 0.08f, 0.29f}, {0, 0.3f, -0.01f}, {}, P::Hair},
                      {B::Head, S::Cylinder, {0.075f, 0.015f, 0}, {0.075f, 0.17f, 0.147f}, {90, 0, 0}, P::Accent, true},
                      {B::Head, S::Cylinder, {0.06f, 0.02f, 0}, {0.075f, 0.17f, 0.15f}, {90, 0, 0}, P::Eyes, true},
                      {B::Head, S::Box, {0.04f, 0.015f, 0.015f}, {0, 0.18f, 0.156f}, {}, P::Accent},
                      {B::Head, S::Box, {0.015f, 0.015f, 0.14f}, {0.152f, 0.18f, 0.08f}, {}, P::Accent, true},
                      {B::Head, S::Box, {0.1f, 0.02f, 0.02f}, {0, 0.06f, 0.143f}, {}, P::Accent},
                      {B::Head, S::Box, {0.05f, 0.035f, 0.02f}, {0, 0.045f, 0.148f}, {}, P::Top}})};
}

// A tall silent figure in a hooded cloak and a white mask, with a hook for a right hand.
EnemyLook SilentHook() {
    // The skin paint is the mask's white, and the neck takes it as well. The hook is a chain of
    // overlapping pieces below the right hand: the shaft ends at y = -0.36, the bar there runs
    // forward to z = 0.11, and the upright at z = 0.1 rises to -0.275, where the point begins.
    // Moving one piece alone opens a gap. The cloak's skirt is a cone whose tip is hidden inside
    // the hips.
    return {
        .name = "SilentHook",
        .type = eEnemyType::SilentHook,
        .body = {.height = 2.05f, .shoulderWidth = 0.44f, .armLength = 1.1f},
        .limbBulk = 0.8f,
        .colors = Palette(0xF0EDE4, 0x1E1E26, 0x9A1428, 0x1E1E26, 0x101010, 0x34344A, 0x0A0A0A, 0xB8C2CC),
        .parts = Join(Trunk({0.32f, 0.2f, 0.22f}, {0.32f, 0.2f, 0.22f}, {0.4f, 0.3f, 0.24f}, 0.05f, P::Bottom, P::Top),
                      {{B::Hips, S::Cone, {0.25f, 0.5f, 0}, {0, -0.2f, 0}, {}, P::Top},
                       {B::Hips, S::Box, {0.33f, 0.05f, 0.23f}, {0, 0.09f, 0}, {}, P::Trim},
                       {B::Chest, S::Rounded, {0.5f, 0.08f, 0.3f}, {0, 0.27f, -0.01f}, {}, P::Hair},
                       {B::Head, S::Rounded, {0.3f, 0.34f, 0.3f}, {0, 0.14f, -0.02f}, {}, P::Hair},
                       {B::Head, S::Cone, {0.08f, 0.16f, 0}, {0, 0.33f, -0.08f}, {-25, 0, 0}, P::Hair},
                       {B::Head, S::Rounded, {0.2f, 0.24f, 0.06f}, {0, 0.12f, 0.13f}, {}, P::Skin},
                       {B::Head, S::Box, {0.06f, 0.015f, 0.02f}, {0.045f, 0.16f, 0.163f}, {}, P::Eyes, true},
                       {B::Head, S::Box, {0.012f, 0.05f, 0.02f}, {0.045f, 0.12f, 0.163f}, {}, P::Trim, true},
                       {B::RightHand, S::Cylinder, {0.035f, 0.1f, 0}, {0, -0.12f, 0}, {}, P::Accent},
                       {B::RightHand, S::Box, {0.025f, 0.22f, 0.025f}, {0, -0.25f, 0}, {}, P::Accent},
                       {B::RightHand, S::Box, {0.025f, 0.025f, 0.12f}, {0, -0.36f, 0.05f}, {}, P::Accent},
                       {B::RightHand, S::Box, {0.025f, 0.09f, 0.025f}, {0, -0.32f, 0.1f}, {}, P::Accent},
                       {B::RightHand, S::Cone, {0.02f, 0.06f, 0}, {0, -0.25f, 0.1f}, {}, P::Accent}})};
}

// A stooped ape-man with a barrel chest, heavy brow, leaf loincloth and a bone club.
EnemyLook Erectus() {
    // The hips use the leaf green of the trim, so they and the flap in front read as one
    // loincloth. The club is a capsule 0.55 long, tipped 80 degrees forward: it passes through the
    // hand, and its far end lies near y = -0.03, z = 0.49, where the ball forms the knob. As with
    // the cat's tail, the ball has to follow any change to the length or tilt.
    return {
        .name = "Erectus",
        .type = eEnemyType::Erectus,
        .body = {.height = 1.65f, .shoulderWidth = 0.6f, .hipWidth = 0.22f, .armLength = 1.25f, .legLength = 0.85f},
        .limbBulk = 1.25f,
        .colors = Palette(0xC9976B, 0x7A4A22, 0x4E9A2C, 0x6B3F1C, 0xB07A50, 0x3E2410, 0xFF5A1F, 0xEDE3C8),
        .parts = Join(Trunk({0.38f, 0.2f, 0.25f}, {0.4f, 0.22f, 0.28f}, {0.56f, 0.34f, 0.32f}, 0.07f, P::Trim, P::Top),
                      {{B::Chest, S::Rounded, {0.3f, 0.2f, 0.03f}, {0, 0.1f, 0.16f}, {}, P::Skin},
                       {B::Hips, S::Box, {0.2f, 0.18f, 0.03f}, {0, -0.1f, 0.12f}, {}, P::Trim},
                       {B::Chest, S::Ball, {0.13f, 0, 0}, {0.2f, 0.25f, -0.02f}, {}, P::Hair, true},
                       {B::Head, S::Rounded, {0.26f, 0.26f, 0.26f}, {0, 0.12f, 0.03f}, {}, P::Skin},
                       {B::Head, S::Rounded, {0.28f, 0.06f, 0.08f}, {0, 0.19f, 0.13f}, {}, P::Hair},
                       {B::Head, S::Rounded, {0.24f, 0.1f, 0.18f}, {0, 0.02f, 0.07f}, {}, P::Skin},
                       {B::Head, S::Ball, {0.025f, 0, 0}, {0.055f, 0.15f, 0.16f}, {}, P::Eyes, true},
                       {B::Head, S::Rounded, {0.3f, 0.16f, 0.3f}, {0, 0.24f, -0.02f}, {}, P::Hair},
                       {B::Head, S::Box, {0.12f, 0.02f, 0.02f}, {0, 0.05f, 0.16f}, {}, P::Accent},
                       {B::RightHand, S::Capsule, {0.045f, 0.55f, 0}, {0, -0.08f, 0.22f}, {80, 0, 0}, P::Accent},
                       {B::RightHand, S::Ball, {0.09f, 0, 0}, {0, -0.03f, 0.48f}, {}, P::Accent}})};
}

// Shared by both giants, so a change here resizes the two together. The head and legs are scaled
// below 1 to make the trunk look heavier; the arm length isn't set and keeps its default.
BodyProportions Giant() {
    return {.height = 2.3f, .shoulderWidth = 0.8f, .hipWidth = 0.3f, .legLength = 0.9f, .headSize = 0.8f};
}

// A giant brute in a mustard vest: bare grey arms, a belly, a small stitched head.
EnemyLook Large() {
    // The paunch is a ball whose front reaches z = 0.3, while the belly behind it ends at 0.16.
    // The shoulders are skin-coloured balls that reach x = 0.32, just past the chest's side at
    // 0.31, so the bare arms seem to come out of the vest. The stitch on the brow is unpaired and
    // marks one side only.
    return {.name = "Large",
            .type = eEnemyType::Large,
            .body = Giant(),
            .limbBulk = 1.6f,
            .arms = P::Skin,
            .colors = Palette(0x8FA3B8, 0xF2C94C, 0x333333, 0x4F6B3A, 0x2B2B2B, 0x8A2A2A, 0xFFEE55, 0x8C6B4A),
            .parts = Join(
                Trunk({0.42f, 0.22f, 0.3f}, {0.46f, 0.22f, 0.32f}, {0.62f, 0.34f, 0.34f}, 0.09f, P::Bottom, P::Top),
                {{B::Spine, S::Ball, {0.24f, 0, 0}, {0, 0.06f, 0.06f}, {}, P::Top},
                 {B::Chest, S::Ball, {0.11f, 0, 0}, {0.21f, 0.22f, -0.03f}, {}, P::Skin, true},
                 {B::Hips, S::Box, {0.44f, 0.06f, 0.31f}, {0, 0.08f, 0}, {}, P::Accent},
                 {B::Head, S::Rounded, {0.2f, 0.2f, 0.2f}, {0, 0.12f, 0.02f}, {}, P::Skin},
                 {B::Head, S::Rounded, {0.22f, 0.08f, 0.17f}, {0, 0.03f, 0.04f}, {}, P::Skin},
                 {B::Head, S::Box, {0.04f, 0.02f, 0.02f}, {0.04f, 0.14f, 0.118f}, {}, P::Eyes, true},
                 {B::Head, S::Box, {0.08f, 0.015f, 0.02f}, {0, 0.05f, 0.122f}, {}, P::Trim},
                 {B::Head, S::Box, {0.015f, 0.08f, 0.02f}, {0.06f, 0.15f, 0.118f}, {}, P::Hair}})};
}

// A giant boss-man in a black suit with dark shades, a flat top and a gold chain.
EnemyLook LargeGlasses() {
    // Top and bottom share one colour, which makes the suit a single piece. The chest's front is
    // built up in layers: the skin of the open collar reaches z = 0.182, the chain 0.186 and the
    // pendant 0.22, so the gold stays on top. The shades are one box across both eyes, and the
    // small unpaired box in the eyes' paint is a glint on one side of them, 0.007 in front.
    return {.name = "LargeGlasses",
            .type = eEnemyType::LargeGlasses,
            .body = Giant(),
            .limbBulk = 1.6f,
            .colors = Palette(0xC27E5A, 0x26262E, 0xF5C542, 0x26262E, 0x0E0E0E, 0x111111, 0xFF2E63, 0x0B0B0B),
            .parts =
                Join(Trunk({0.42f, 0.22f, 0.3f}, {0.5f, 0.24f, 0.36f}, {0.64f, 0.34f, 0.34f}, 0.09f, P::Bottom, P::Top),
                     {{B::Chest, S::Box, {0.12f, 0.16f, 0.02f}, {0, 0.2f, 0.172f}, {}, P::Skin},
                      {B::Chest, S::Box, {0.2f, 0.025f, 0.02f}, {0, 0.17f, 0.176f}, {}, P::Trim},
                      {B::Chest, S::Ball, {0.04f, 0, 0}, {0, 0.12f, 0.18f}, {}, P::Trim},
                      {B::Chest, S::Box, {0.08f, 0.24f, 0.02f}, {0.1f, 0.12f, 0.172f}, {0, 0, -12}, P::Accent, true},
                      {B::Head, S::Rounded, {0.22f, 0.22f, 0.21f}, {0, 0.1f, 0.02f}, {}, P::Skin},
                      {B::Head, S::Box, {0.23f, 0.1f, 0.21f}, {0, 0.24f, 0.01f}, {}, P::Hair},
                      {B::Head, S::Box, {0.22f, 0.05f, 0.02f}, {0, 0.13f, 0.125f}, {}, P::Accent},
                      {B::Head, S::Box, {0.05f, 0.012f, 0.01f}, {0.06f, 0.14f, 0.137f}, {}, P::Eyes},
                      {B::Head, S::Box, {0.08f, 0.015f, 0.02f}, {0, 0.05f, 0.125f}, {}, P::Hair}})};
}

}  // namespace

std::span<const EnemyLook> EnemyLooks() {
    // Built on the first call and never changed afterwards, so the span and references into it
    // stay valid until the program ends. The order must match the values of eEnemyType: a new
    // enemy goes in at the place its number gives.
    static const std::vector<EnemyLook> looks{Shambler(), Cat(),        Cop(),     DJ(),    Parasite(),
                                              Glasses(),  SilentHook(), Erectus(), Large(), LargeGlasses()};
    return looks;
}

const EnemyLook& EnemyLookOf(eEnemyType type) {
    // Goes by position and doesn't compare the look's own type field. The index isn't checked, so
    // the type must be one that has an entry in the list.
    return EnemyLooks()[static_cast<size_t>(type)];
}

// Keeps the slot order of its input: value i becomes the colour of paint i, as in Palette.
std::array<Color, kPaintCount> PaintColors(const std::array<uint32_t, kPaintCount>& hex) {
    std::array<Color, kPaintCount> colors;
    for (size_t i = 0; i < kPaintCount; ++i) colors[i] = Color::Hex(hex[i]);
    return colors;
}

}  // namespace Wavebreak
