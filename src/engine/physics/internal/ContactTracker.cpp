/*
 * Keeps a sorted list of collider pairs and works out from it which callbacks are due. Touches
 * reported during a step go through Find, which looks up or inserts the pair, and stamp it with
 * the step number. Dispatch then compares the stamps with the current step to pick an event, and
 * Send delivers it to both sides. Callbacks may re-enter Forget, so while busy is above zero ended
 * pairs are just marked dead, and EraseDead removes them once it is back at zero.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldState.h"
#include "engine/scene/ComponentAccess.h"

namespace Engine::Detail {
namespace {

/// Each component of the collider's object, then of its body's object when that is another one. The list is read
/// by index so that callbacks may add components.
template <class Call>
void ForEachReceiver(Collider& collider, Call call) {
    Object& own = collider.Owner();
    Rigidbody* body = WorldState::BodyOf(collider);
    Object* bodyObject = body ? &body->Owner() : nullptr;
    // A body on the collider's own object becomes null here, so that object's components are not
    // called twice.
    for (Object* target : {&own, bodyObject == &own ? nullptr : bodyObject}) {
        // Tested when the target's turn comes, so the second test sees what callbacks on the first
        // object did.
        if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < target->Components().size(); ++i) call(*target->Components()[i]);
    }
}

}  // namespace

ContactTracker::Pair& ContactTracker::Find(const ColliderBinding& a, const ColliderBinding& b, bool trigger,
                                           bool& swapped) {
    // Ids are put in ascending order so that (9, 4) and (4, 9) find the same pair; for a = 9, b =
    // 4 swapped is true, and the caller must flip whatever depends on the order of a and b.
    swapped = a.id > b.id;
    const ColliderBinding& low = swapped ? b : a;
    const ColliderBinding& high = swapped ? a : b;
    // The trigger flag is part of the key, so a trigger entry and a contact entry for the same two
    // colliders stay apart.
    auto key = std::make_tuple(low.id, high.id, trigger);
    auto at = std::lower_bound(pairs.begin(), pairs.end(), key, [](const Pair& pair, const auto& k) {
        return std::make_tuple(pair.low, pair.high, pair.trigger) < k;
    });
    if (at != pairs.end() && at->low == low.id && at->high == high.id && at->trigger == trigger) {
        // A pair that ended while callbacks ran starts afresh.
        if (at->dead) {
            at->a = low.collider;
            at->b = high.collider;
            at->dead = at->entered = false;
        }
        return *at;
    }
    Pair fresh;
    fresh.low = low.id;
    fresh.high = high.id;
    fresh.a = low.collider;
    fresh.b = high.collider;
    fresh.trigger = trigger;
    for (Collision* side : {&fresh.toA, &fresh.toB})
        if (!spare.empty()) {
            // Takes over a list emptied by EraseDead, for the memory it has already reserved.
            side->contacts = std::move(spare.back());
            spare.pop_back();
        }
    // Inserting at the lower bound keeps the list sorted for the next search. It also shifts later
    // pairs, so a returned reference holds only until another pair is inserted or erased.
    return *pairs.insert(at, std::move(fresh));
}

void ContactTracker::TouchTrigger(const ColliderBinding& a, const ColliderBinding& b) {
    bool swapped = false;
    Find(a, b, true, swapped).touchedStep = step;
}

void ContactTracker::TouchContact(const ColliderBinding& a, const ColliderBinding& b, const ContactSample& sample) {
    bool swapped = false;
    Pair& pair = Find(a, b, false, swapped);
    // The first sample of a step clears what the previous step left; further samples of the same
    // step add to it.
    if (pair.touchedStep != step) {
        pair.touchedStep = step;
        pair.toA.contacts.clear();
        pair.toB.contacts.clear();
        pair.toA.impulse = pair.toB.impulse = Vec3{0};
        Vec3 low = swapped ? sample.velocityB : sample.velocityA;
        Vec3 high = swapped ? sample.velocityA : sample.velocityB;
        // The other side's velocity minus the receiver's: with low at 1 and high at -2 along an
        // axis, toA gets -3 and toB gets 3.
        pair.toA.relativeVelocity = high - low;
        pair.toB.relativeVelocity = low - high;
    }
    // The sample's normal points from b toward a; each receiver sees it pointing toward itself.
    Vec3 towardLow = swapped ? -sample.normal : sample.normal;
    // The two null colliders are filled in by Send, just before delivery.
    pair.toA.contacts.push_back({sample.point, towardLow, sample.separation, nullptr, nullptr});
    pair.toB.contacts.push_back({sample.point, -towardLow, sample.separation, nullptr, nullptr});
    // The two sums stay opposite. For a normal of (0, 1, 0), impulse 2 and swapped ids, toA gains
    // (0, -2, 0) and toB (0, 2, 0).
    pair.toA.impulse += towardLow * sample.impulse;
    pair.toB.impulse -= towardLow * sample.impulse;
}

// Events are chosen for the whole list before the first callback runs, so a callback cannot change
// which kind a later pair was given. A pair last touched in step 7 gets its exit in step 8.
void ContactTracker::Dispatch() {
    events.clear();
    for (size_t i = 0; i < pairs.size(); ++i) {
        Pair& pair = pairs[i];
        if (pair.touchedStep != step) {
            events.push_back({i, Kind::Exit});
        } else {
            events.push_back({i, pair.entered ? Kind::Stay : Kind::Enter});
        }
    }
    // Holds off EraseDead in a nested Forget, which would shift the indices stored in events.
    ++busy;
    for (const Event& event : events) {
        Pair& pair = pairs[event.pair];
        if (pair.dead) continue;
        // Marked as it is sent, so that a pair ended by an earlier callback gets no exit without an enter.
        if (event.kind == Kind::Enter) pair.entered = true;
        Send(pair, event.kind);
    }
    --busy;
    for (const Event& event : events)
        if (event.kind == Kind::Exit) pairs[event.pair].dead = true;
    if (!busy) EraseDead();
}

void ContactTracker::EraseDead() {
    // Contact lists of ended pairs are kept for new ones, so that pairs coming and going allocate nothing.
    for (Pair& pair : pairs)
        if (pair.dead)
            for (Collision* side : {&pair.toA, &pair.toB}) {
                // Clearing a vector keeps its capacity, which is what makes the list worth saving.
                side->contacts.clear();
                spare.push_back(std::move(side->contacts));
            }
    std::erase_if(pairs, [](const Pair& pair) { return pair.dead; });
}

void ContactTracker::Forget(uint32_t colliderId) {
    // Pairs are only marked while callbacks run, so that nested leaves see stable indices.
    ++busy;
    for (size_t i = 0; i < pairs.size(); ++i) {
        Pair& pair = pairs[i];
        if (pair.dead || (pair.low != colliderId && pair.high != colliderId)) continue;
        // Marked before sending, so that a nested Forget from the exit callback skips this pair
        // and no second exit goes out.
        pair.dead = true;
        if (pair.entered) Send(pair, Kind::Exit);
    }
    --busy;
    if (!busy) EraseDead();
}

// Ids may come in either order. Trigger and contact pairs both count, but not before their enter
// is being sent.
bool ContactTracker::Touching(uint32_t idA, uint32_t idB) const {
    uint32_t low = std::min(idA, idB), high = std::max(idA, idB);
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const Pair& p) { return p.low == low && p.high == high && !p.dead && p.entered; });
}

void ContactTracker::Send(Pair& pair, Kind kind) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (!a || !b) return;
    if (pair.trigger) {
        SendTrigger(*a, *b, kind);
        // The first side's callbacks may have destroyed either collider, so both references are
        // resolved again.
        if ((a = pair.a.Get()) && (b = pair.b.Get())) SendTrigger(*b, *a, kind);
        return;
    }
    // What a receives describes b as the other party, and toB is the mirror image. These fields
    // are set anew at every send.
    pair.toA.collider = b;
    pair.toA.rigidbody = WorldState::BodyOf(*b);
    pair.toA.object = &b->Owner();
    for (ContactPoint& point : pair.toA.contacts) point.thisCollider = a, point.otherCollider = b;
    pair.toB.collider = a;
    pair.toB.rigidbody = WorldState::BodyOf(*a);
    pair.toB.object = &a->Owner();
    for (ContactPoint& point : pair.toB.contacts) point.thisCollider = b, point.otherCollider = a;
    SendCollision(*a, pair.toA, kind);
    if (pair.a.Get() && pair.b.Get()) SendCollision(*b, pair.toB, kind);
}

void ContactTracker::SendTrigger(Collider& receiver, Collider& other, Kind kind) {
    ForEachReceiver(receiver, [&](Component& component) {
        switch (kind) {
            case Kind::Enter: ComponentAccess::TriggerEnter(component, other); break;
            case Kind::Stay: ComponentAccess::TriggerStay(component, other); break;
            case Kind::Exit: ComponentAccess::TriggerExit(component, other); break;
        }
    });
}

void ContactTracker::SendCollision(Collider& receiver, Collision& collision, Kind kind) {
    ForEachReceiver(receiver, [&](Component& component) {
        switch (kind) {
            case Kind::Enter: ComponentAccess::CollisionEnter(component, collision); break;
            case Kind::Stay: ComponentAccess::CollisionStay(component, collision); break;
            case Kind::Exit: ComponentAccess::CollisionExit(component, collision); break;
        }
    });
}

}  // namespace Engine::Detail
