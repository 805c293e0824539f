/*
 * Holds a record's field values and references, filling them lazily from a row image, and tracks
 * unsaved writes so that they can be saved or undone. A read passes through up to three stages:
 * faultIn() loads fields that a partial fetch left out, prepareValues() sizes the value list, and
 * the field then moves out of the row image. noteWrite() has to run before a field is modified,
 * since it captures the value that revertChanges() puts back. Commits made elsewhere arrive
 * through applyCommitted(), which respects those captured values.
 */
#include "OrvuPersistence/Internal/RecordBacking.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <bit>

#include "OrvuPersistence/Internal/ContextState.h"
#include "OrvuPersistence/Internal/ModelAccess.h"

namespace orvu {

namespace {
Q_LOGGING_CATEGORY(lcFaults, "app.quillet.orvu.Persistence")
}

// Called only while m_values is empty. Without a row image the fields start from their schema
// defaults.
void RecordBacking::prepareValues() const {
    const std::vector<FieldSpec>& fields = schema->fields;
    if (m_row.holdsAny()) {
        // Placeholders; each is replaced from the row when first used.
        m_values.resize(fields.size());
        return;
    }
    m_values.reserve(fields.size());
    for (const FieldSpec& field : fields) m_values.push_back(field.initialValue());
}

const std::vector<Value>& RecordBacking::values() const {
    // Has to come first: it may replace the row image that the loop below draws from.
    if (faultGroup) faultIn();
    if (m_values.empty()) prepareValues();
    const std::vector<FieldSpec>& fields = schema->fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Called for its side effect: it creates the entry from the row's key, and the returned
        // pointer is not needed.
        if (fields[i].type == FieldType::ToOne)
            reference(static_cast<int>(i));
        else if (m_row.holds(static_cast<int>(i)))
            m_values[i] = m_row.take(static_cast<int>(i), fields[i]);
    }
    return m_values;
}

RecordBacking::Reference* RecordBacking::reference(int field) const {
    if (isUnread(field)) faultIn();
    for (Reference& r : references)
        if (r.field == field) return &r;
    const std::vector<FieldSpec>& fields = schema->fields;
    // Also rejects negative and too large indexes, so callers can use a null result to tell plain
    // fields from ToOne fields.
    if (field < 0 || static_cast<size_t>(field) >= fields.size() ||
        fields[static_cast<size_t>(field)].type != FieldType::ToOne)
        return nullptr;
    if (references.empty()) {
        // Room for every ToOne field, so adding one never moves the others.
        references.reserve(static_cast<size_t>(std::count_if(
            fields.begin(), fields.end(), [](const FieldSpec& f) { return f.type == FieldType::ToOne; })));
    }
    const qint64 key = m_row.holds(field) ? m_row.takeKey(field) : 0;
    references.push_back({field, nullptr, key});
    return &references.back();
}

void RecordBacking::noteWrite(int field) {
    // Only the first write captures an original; a later one would record an unsaved value as the
    // committed one.
    if (isChanged(field)) return;
    // Field 70 lands in word 1, bit 6. The bitmap grows on demand, and isChanged() takes a missing
    // word as unchanged.
    const size_t word = static_cast<size_t>(field) / 64;
    if (m_changedFields.size() <= word) m_changedFields.resize(word + 1);
    m_changedFields[word] |= quint64(1) << (field % 64);
    Original original{field, {}, {}};
    // The copy shares ownership of the old target, keeping it alive until the changes are cleared
    // or reverted.
    if (const Reference* r = reference(field))
        original.reference = *r;
    else
        original.value = value(field);
    originals.push_back(std::move(original));
    changed = true;
}

std::vector<int> RecordBacking::changedFields() const {
    std::vector<int> fields;
    for (size_t word = 0; word < m_changedFields.size(); ++word)
        for (quint64 bits = m_changedFields[word]; bits != 0; bits &= bits - 1)
            fields.push_back(static_cast<int>(word * 64 + static_cast<size_t>(std::countr_zero(bits))));
    return fields;
}

void RecordBacking::clearChanges() {
    m_changedFields.clear();
    originals.clear();
    changed = false;
}

// The fields come back in the order of their first writes, unlike changedFields(). The originals
// are moved from, so they are cleared only after the loop.
std::vector<int> RecordBacking::revertChanges() {
    std::vector<int> fields;
    for (Original& original : originals) {
        fields.push_back(original.field);
        if (Reference* r = reference(original.field))
            *r = original.reference;
        else
            slot(original.field) = std::move(original.value);
    }
    clearChanges();
    return fields;
}

Value RecordBacking::storedValue(int field) const {
    if (const Reference* r = reference(field)) {
        // The target's current key is preferred: if it was saved after being assigned, its rowKey
        // may be 7 while the entry's key is still 0.
        const qint64 key = r->target ? persistence::ModelAccess::backing(*r->target).rowKey : r->key;
        return key != 0 ? Value(key) : Value();
    }
    return value(field);
}

bool RecordBacking::applyCommitted(int field, const Value& committed) {
    // A committed value of an unread field is its value now: no row read.
    if (isUnread(field)) markRead(field);
    const bool isReference = schema->fields[static_cast<size_t>(field)].type == FieldType::ToOne;
    if (isChanged(field)) {
        // The record goes on reading its own unsaved write, hence the false result; only the value
        // to return to on rollback moves.
        for (Original& original : originals) {
            if (original.field != field) continue;
            if (isReference)
                original.reference = {field, nullptr, committed.toInteger()};
            else
                original.value = committed;
        }
        return false;
    }
    if (isReference) {
        Reference* r = reference(field);
        const qint64 key = committed.toInteger();
        const qint64 current = r->target ? persistence::ModelAccess::backing(*r->target).rowKey : r->key;
        // An equal key keeps the entry as it is, including the target already held in memory.
        if (current == key) return false;
        *r = {field, nullptr, key};
        return true;
    }
    Value& v = slot(field);
    if (v == committed) return false;
    v = committed;
    return true;
}

// Change marks and originals are left alone here; only values, references and the unread state are
// replaced.
void RecordBacking::restoreRow(persistence::RowImage row) {
    m_values.clear();
    references.clear();
    m_row = std::move(row);
    faultGroup.reset();
    m_unread.clear();
}

void RecordBacking::restorePartialRow(persistence::RowImage row, std::shared_ptr<FaultGroup> group) {
    // Has to precede the assignment, because restoreRow() resets faultGroup.
    restoreRow(std::move(row));
    faultGroup = std::move(group);
}

void RecordBacking::markRead(int field) {
    // The group's mask is shared by its records, so this record takes its own copy before clearing
    // a bit. Expects an unread field, and therefore a group.
    if (m_unread.empty()) m_unread = faultGroup->unread;
    const size_t word = static_cast<size_t>(field) / 64;
    m_unread[word] &= ~(quint64(1) << (field % 64));
    // Once nothing is unread the group goes too: an empty m_unread beside a group would mean that
    // the group's whole mask applies.
    if (std::none_of(m_unread.begin(), m_unread.end(), [](quint64 w) { return w != 0; })) {
        m_unread.clear();
        faultGroup.reset();
    }
}

void RecordBacking::fillUnread(persistence::RowImage* full) {
    if (!faultGroup) return;
    const std::vector<FieldSpec>& fields = schema->fields;
    if (m_values.empty()) prepareValues();
    if (full) {
        // What the record read already leaves its image, which becomes the
        // whole row less those fields.
        for (size_t i = 0; i < fields.size(); ++i) {
            const int f = static_cast<int>(i);
            if (isUnread(f) || !m_row.holds(f)) continue;
            if (fields[i].type == FieldType::ToOne) {
                const qint64 key = m_row.takeKey(f);
                if (references.empty()) {
                    references.reserve(static_cast<size_t>(
                        std::count_if(fields.begin(), fields.end(),
                                      [](const FieldSpec& s) { return s.type == FieldType::ToOne; })));
                }
                references.push_back({f, nullptr, key});
            } else {
                m_values[i] = m_row.take(f, fields[i]);
            }
        }
        // The fields taken out above would be lost had they stayed in the old image. Dropping the
        // already read ones from the new image keeps it from overwriting what the record holds.
        m_row = std::move(*full);
        for (size_t i = 0; i < fields.size(); ++i)
            if (!isUnread(static_cast<int>(i))) m_row.drop(static_cast<int>(i));
    } else {
        for (size_t i = 0; i < fields.size(); ++i) {
            // Relationships are skipped; reference() later makes an entry with key 0 for a ToOne
            // field that the image does not hold.
            if (!isUnread(static_cast<int>(i)) || fields[i].isRelationship()) continue;
            m_values[i] = fields[i].optional ? Value() : fields[i].initialValue();
        }
    }
    // Cleared last, since the loops above ask isUnread().
    m_unread.clear();
    faultGroup.reset();
}

void RecordBacking::faultIn() const {
    auto* self = const_cast<RecordBacking*>(this);
    // A copy of its own keeps the group alive while the call resets faultGroup on this record.
    const std::shared_ptr<FaultGroup> group = faultGroup;
    if (context) {
        try {
            context->faultIn(group, self);
        } catch (const std::exception& error) {
            // A failed read is logged and not passed on. The group is then still set, so the
            // fields get their fallback values below and the reader can continue without faulting
            // again.
            qCWarning(lcFaults) << "A" << schema->name << "row could not be read:" << error.what();
        }
    }
    // No row to read: detached from its context, or the row is gone.
    if (faultGroup) self->fillUnread(nullptr);
}

}  // namespace orvu
