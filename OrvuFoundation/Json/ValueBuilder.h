#pragma once

#include <QtCore/QHashFunctions>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OrvuFoundation/Json/Json.h"

namespace orvu::json {

namespace detail {

// An object's member by position (its map type indexes by name).
inline Value::object_t::value_type& memberAt(Value::object_t& members, size_t position) {
    return *(members.begin() + static_cast<std::ptrdiff_t>(position));
}
inline const Value::object_t::value_type& memberAt(const Value::object_t& members, size_t position) {
    return *(members.begin() + static_cast<std::ptrdiff_t>(position));
}

}  // namespace detail

// Builds one JSON value from the events of readEvents() into a target slot;
// a document, or one value inside a larger text that is being read as a
// stream. Each event member returns true when the value that began with
// begin() is complete, after which the builder is idle again.
//
// Duplicate member names keep one member with the last value, at the first
// one's position, as every reader of this program sees a parsed object. Time
// is linear in the text whatever the names: while an object is small a name
// is compared with its earlier members only when a 64-bit filter of their
// tags says it may repeat one, and past kScanLimit members it is found
// through a hash index seeded per process (so chosen names cannot make every
// lookup collide).
class ValueBuilder {
public:
    bool idle() const { return m_target == nullptr; }

    void begin(Value* target) {
        m_target = target;
        *m_target = nullptr;
    }

    bool null() { return scalar(Value(nullptr)); }
    bool boolean(bool value) { return scalar(Value(value)); }
    bool integer(std::int64_t value) { return scalar(Value(static_cast<Value::number_integer_t>(value))); }
    bool unsignedInteger(std::uint64_t value) {
        return scalar(Value(static_cast<Value::number_unsigned_t>(value)));
    }
    bool floating(double value) { return scalar(Value(value)); }
    bool string(std::string& value) { return scalar(Value(std::move(value))); }

    void startObject() {
        Value* container = slot();
        *container = Value::object();
        // Objects at one depth tend to have as many members as the last one
        // there had: reserving that avoids regrowing (and copying) members.
        const size_t depth = m_stack.size();
        if (depth < m_memberHints.size() && m_memberHints[depth] > 0)
            container->get_ref<Value::object_t&>().reserve(m_memberHints[depth]);
        if (m_namesSeen.size() <= depth) m_namesSeen.resize(depth + 1);
        m_namesSeen[depth] = 0;
        if (depth < m_nameIndexes.size()) m_nameIndexes[depth].reset();
        m_stack.push_back(container);
    }

    void startArray() {
        Value* container = slot();
        *container = Value::array();
        m_stack.push_back(container);
    }

    void key(std::string& name) {
        auto& members = m_stack.back()->get_ref<Value::object_t&>();
        const size_t depth = m_stack.size() - 1;
        if (members.size() < kScanLimit) {
            // Most names are new: a name whose tag the object has not seen
            // needs no comparison.
            const std::uint64_t tag = std::uint64_t(1) << (nameTag(name) % 64);
            if (m_namesSeen[depth] & tag) {
                for (auto& member : members) {
                    if (member.first == name) {
                        m_pendingMember = &member.second;
                        return;
                    }
                }
            }
            m_namesSeen[depth] |= tag;
        } else {
            if (m_nameIndexes.size() <= depth) m_nameIndexes.resize(depth + 1);
            const size_t found = m_nameIndexes[depth].findOrAdd(name, members);
            if (found != NameIndex::kAdded) {
                m_pendingMember = &detail::memberAt(members, found).second;
                return;
            }
        }
        members.emplace_back(std::move(name), nullptr);
        m_pendingMember = &members.back().second;
    }

    bool endObject() {
        const size_t depth = m_stack.size() - 1;
        if (m_memberHints.size() <= depth) m_memberHints.resize(depth + 1, 0);
        m_memberHints[depth] = m_stack.back()->size();
        return endContainer();
    }

    bool endArray() { return endContainer(); }

private:
    // Objects with fewer members look a name up by comparing it with each
    // earlier member whose tag it shares.
    static constexpr size_t kScanLimit = 32;

    static size_t nameTag(std::string_view name) {
        if (name.empty()) return 0;
        const auto at = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(name[i])); };
        return name.size() * 31 + at(0) * 7 + at(name.size() / 2) * 3 + at(name.size() - 1);
    }

    // The positions of one object's members by name: open addressing over a
    // power-of-two table kept at most half full. Built from the members the
    // first time the object reaches kScanLimit, then kept in step by key().
    class NameIndex {
    public:
        static constexpr size_t kAdded = static_cast<size_t>(-1);

        void reset() { m_count = 0; }

        // The position of the member named `name`, or kAdded after recording
        // that `name` will be appended at position members.size().
        size_t findOrAdd(const std::string& name, const Value::object_t& members) {
            if (m_count == 0) rebuild(members);
            const std::uint32_t hash = hashOf(name);
            size_t slot = hash & m_mask;
            for (; m_slots[slot].position != kEmpty; slot = (slot + 1) & m_mask) {
                const Slot& entry = m_slots[slot];
                if (entry.hash == hash && detail::memberAt(members, entry.position).first == name)
                    return entry.position;
            }
            m_slots[slot] = Slot{hash, positionOf(members.size())};
            if (++m_count * 2 > m_slots.size()) grow();
            return kAdded;
        }

    private:
        // Slots are kept small (8 bytes) so that the index of a very wide
        // object stays in cache; positions are 32-bit.
        static constexpr std::uint32_t kEmpty = UINT32_MAX;

        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t position = kEmpty;
        };

        static std::uint32_t hashOf(std::string_view name) {
            const size_t hash = qHashBits(name.data(), name.size(), QHashSeed::globalSeed());
            return static_cast<std::uint32_t>(hash ^ (hash >> 32));
        }

        static std::uint32_t positionOf(size_t position) {
            if (position >= kEmpty) throw std::length_error("a JSON object with more than 2^32 - 1 members");
            return static_cast<std::uint32_t>(position);
        }

        // Sized for the members present (never for a larger object seen
        // before), so that starting an index costs what the object holds.
        void rebuild(const Value::object_t& members) {
            size_t capacity = 32;
            while (capacity < members.size() * 4) capacity *= 2;
            m_slots.assign(capacity, Slot{});
            m_mask = capacity - 1;
            for (size_t position = 0; position < members.size(); ++position)
                place(Slot{hashOf(detail::memberAt(members, position).first), positionOf(position)});
            m_count = members.size();
        }

        void grow() {
            std::vector<Slot> old(m_slots.size() * 2);
            old.swap(m_slots);
            m_mask = m_slots.size() - 1;
            for (const Slot& entry : old)
                if (entry.position != kEmpty) place(entry);
        }

        void place(const Slot& entry) {
            size_t slot = entry.hash & m_mask;
            while (m_slots[slot].position != kEmpty) slot = (slot + 1) & m_mask;
            m_slots[slot] = entry;
        }

        std::vector<Slot> m_slots;
        size_t m_mask = 0;
        size_t m_count = 0;  // 0: not built for the current object
    };

    bool scalar(Value&& value) {
        *slot() = std::move(value);
        return finishedAfterValue();
    }

    bool endContainer() {
        m_stack.pop_back();
        return finishedAfterValue();
    }

    Value* slot() {
        if (m_stack.empty()) return m_target;
        Value* container = m_stack.back();
        if (container->is_array()) {
            auto& elements = container->get_ref<Value::array_t&>();
            elements.emplace_back();
            return &elements.back();
        }
        return m_pendingMember;
    }

    bool finishedAfterValue() {
        if (!m_stack.empty()) return false;
        m_target = nullptr;
        return true;
    }

    Value* m_target = nullptr;
    std::vector<Value*> m_stack;
    Value* m_pendingMember = nullptr;
    std::vector<size_t> m_memberHints;
    // One per nesting depth, for the object open there: the tags of its
    // names (a 64-bit filter) while it is small, then its index.
    std::vector<std::uint64_t> m_namesSeen;
    std::vector<NameIndex> m_nameIndexes;
};

}  // namespace orvu::json
