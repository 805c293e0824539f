#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "OrvuFoundation/Json/Json.h"

namespace orvu::json {

// Builds one JSON value from the events of readEvents() into a target slot;
// a document, or one value inside a larger text that is being read as a
// stream. Each event member returns true when the value that began with
// begin() is complete, after which the builder is idle again.
//
// Duplicate member names: KeepLast keeps one member with the last value (at
// the first one's position), as a parsed document holds it; Append keeps
// every member in text order for readers that take the last of them
// themselves, and saves the search.
class ValueBuilder {
public:
    enum class DuplicateKeys { KeepLast, Append };

    explicit ValueBuilder(DuplicateKeys duplicates = DuplicateKeys::KeepLast) : m_duplicates(duplicates) {}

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
        m_stack.push_back(container);
    }

    void startArray() {
        Value* container = slot();
        *container = Value::array();
        m_stack.push_back(container);
    }

    void key(std::string& name) {
        auto& members = m_stack.back()->get_ref<Value::object_t&>();
        if (m_duplicates == DuplicateKeys::KeepLast) {
            for (auto& member : members) {
                if (member.first == name) {
                    m_pendingMember = &member.second;
                    return;
                }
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

    DuplicateKeys m_duplicates;
    Value* m_target = nullptr;
    std::vector<Value*> m_stack;
    Value* m_pendingMember = nullptr;
    std::vector<size_t> m_memberHints;
};

}  // namespace orvu::json
