/*
 * Turns the contact data of one physics step into a list of enter, stay and exit changes. Update
 * compares the new pairs with the maps kept from the last step and then replaces those maps. The
 * caller delivers the changes and calls SetEntered when it tells an enter; that flag decides
 * whether an exit is owed later. Remove takes out the pairs of one collider between steps.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"

namespace engine
{
namespace
{
// The slot index fills the upper 32 bits and the generation the lower ones, so two colliders with
// the same slot index but different generations get different ids.
std::uint64_t Id(const Collider2D& c)
{
    return (static_cast<std::uint64_t>(c.SlotIndex()) << 32) | c.SlotGeneration();
}
} // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b)
{
    // Ordered by id, so (a, b) and (b, a) give one key.
    std::uint64_t x = Id(a), y = Id(b);
    return x < y ? Key{x, y} : Key{y, x};
}

std::vector<ContactTracker::Change>
ContactTracker::Update(const std::vector<Event>& solidEvents,
                       const std::vector<std::pair<Collider2D*, Collider2D*>>& triggerOverlaps)
{
    std::vector<Change> exits, enters, stays;

    // Solid: replay the events on a copy, then compare, so an end and a new begin of the same pair within one
    // step (a rebuilt fixture) cancel out.
    std::map<Key, Pair> next = solid;
    for (const Event& e : solidEvents)
    {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b)
            continue; // a dead collider's pairs left with it
        Key key = KeyOf(*a, *b);
        if (e.begin)
            next.try_emplace(key, Pair{e.a, e.b, false});
        else
            next.erase(key);
    }
    // An exit is owed only where the enter was told.
    for (const auto& [key, pair] : solid)
        if (!next.count(key) && pair.entered)
            exits.push_back({Kind::SOLID, What::EXIT, key, pair.a, pair.b});
    for (const auto& [key, pair] : next)
        if (!solid.count(key))
            enters.push_back({Kind::SOLID, What::ENTER, key, pair.a, pair.b});
    // Replaced only now, since both loops above compare against the old map.
    solid = std::move(next);

    // Triggers: the overlaps found now against the pairs known.
    std::map<Key, Pair> now;
    // The pointers must be live. Two overlapping triggers are each found from their own side, so
    // the pair can arrive twice; try_emplace keeps the first.
    for (const auto& [a, b] : triggerOverlaps)
        now.try_emplace(KeyOf(*a, *b), Pair{Handle<Collider2D>(a), Handle<Collider2D>(b), false});
    for (const auto& [key, pair] : trigger)
    {
        auto it = now.find(key);
        if (it == now.end())
        {
            if (pair.entered)
                exits.push_back({Kind::TRIGGER, What::EXIT, key, pair.a, pair.b});
            continue;
        }
        // Pairs in the new map start as not entered. Without carrying the flag over, a lasting
        // overlap would report an enter at every step and never a stay.
        it->second.entered = pair.entered;
        if (pair.entered)
            stays.push_back({Kind::TRIGGER, What::STAY, key, pair.a, pair.b});
        else
            enters.push_back({Kind::TRIGGER, What::ENTER, key, pair.a, pair.b}); // enter not yet told
    }
    for (const auto& [key, pair] : now)
        if (!trigger.count(key))
            enters.push_back({Kind::TRIGGER, What::ENTER, key, pair.a, pair.b});
    trigger = std::move(now);

    std::vector<Change> all = std::move(exits);
    all.insert(all.end(), enters.begin(), enters.end());
    all.insert(all.end(), stays.begin(), stays.end());
    return all;
}

std::vector<ContactTracker::Change> ContactTracker::Remove(const Collider2D& collider)
{
    std::vector<Change> out;
    // The collider may be either half of a key, so every pair is looked at and both halves are
    // compared.
    std::uint64_t id = Id(collider);
    for (Kind kind : {Kind::SOLID, Kind::TRIGGER})
    {
        auto& pairs = Pairs(kind);
        for (auto it = pairs.begin(); it != pairs.end();)
        {
            if (it->first.low != id && it->first.high != id)
            {
                ++it;
                continue;
            }
            if (it->second.entered)
                out.push_back({kind, What::EXIT, it->first, it->second.a, it->second.b});
            // erase returns the next pair, so only the branch above advances the iterator itself.
            it = pairs.erase(it);
        }
    }
    return out;
}

bool ContactTracker::Has(Kind kind, const Key& key) const
{
    return Pairs(kind).count(key) != 0;
}

bool ContactTracker::Entered(Kind kind, const Key& key) const
{
    auto it = Pairs(kind).find(key);
    return it != Pairs(kind).end() && it->second.entered;
}

// Does nothing when the pair has been removed in the meantime.
void ContactTracker::SetEntered(Kind kind, const Key& key)
{
    auto it = Pairs(kind).find(key);
    if (it != Pairs(kind).end())
        it->second.entered = true;
}

void ContactTracker::Erase(Kind kind, const Key& key)
{
    Pairs(kind).erase(key);
}

} // namespace engine
