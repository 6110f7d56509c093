#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace engine
{

class Collider2D;

/// Which collider pairs touch, and what changed since the last step. Solid contacts arrive as the begin and
/// end events the Box2D listener recorded; trigger overlaps as the full set found after the step. Pairs
/// whose collider died are dropped; a pair enters only once it has been told so, and leaves only then.
class ContactTracker
{
public:
    enum class Kind
    {
        SOLID,
        TRIGGER
    };
    enum class What
    {
        ENTER,
        STAY,
        EXIT
    };
    struct Key
    {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        auto operator<=>(const Key&) const = default;
    };
    struct Event
    {
        bool begin = false;
        Handle<Collider2D> a;
        Handle<Collider2D> b;
    };
    struct Change
    {
        Kind kind = Kind::SOLID;
        What what = What::ENTER;
        Key key;
        Handle<Collider2D> a;
        Handle<Collider2D> b;
    };

    static Key KeyOf(const Collider2D& a, const Collider2D& b);

    /// Applies one step's solid events and trigger overlaps. Exits come first, then enters, then stays, so a
    /// handler that keeps one flag for "touching something" ends with the right value.
    std::vector<Change> Update(const std::vector<Event>& solidEvents,
                               const std::vector<std::pair<Collider2D*, Collider2D*>>& triggerOverlaps);
    /// Forgets every pair of a collider leaving the world; returns the exits owed for pairs already entered.
    std::vector<Change> Remove(const Collider2D& collider);

    /// Before delivering an enter or stay: whether the pair is still there (a handler may have removed it).
    bool Has(Kind kind, const Key& key) const;
    bool Entered(Kind kind, const Key& key) const;
    void SetEntered(Kind kind, const Key& key);
    void Erase(Kind kind, const Key& key);
    std::size_t Count(Kind kind) const { return Pairs(kind).size(); }

private:
    struct Pair
    {
        Handle<Collider2D> a;
        Handle<Collider2D> b;
        bool entered = false;
    };
    std::map<Key, Pair>& Pairs(Kind kind) { return kind == Kind::SOLID ? solid : trigger; }
    const std::map<Key, Pair>& Pairs(Kind kind) const { return kind == Kind::SOLID ? solid : trigger; }

    std::map<Key, Pair> solid;
    std::map<Key, Pair> trigger;
};

} // namespace engine
