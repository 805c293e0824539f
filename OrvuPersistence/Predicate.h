#pragma once

#include "OrvuPersistence/Value.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace orvu {

class PersistentModel;
class PredicateField;
class ValueSet;

// A filter over the records of one type: a small expression tree that the
// context compiles to an SQL WHERE clause whose values are always bound
// parameters, and that it can also evaluate on records in memory (unsaved
// changes). Field names are checked against the record type when the
// predicate is used; an unknown field throws PersistenceError(InvalidPredicate).
//
//   using P = Predicate;
//   auto p = P::field("calendarID") == calendarID
//         && P::field("startDate") >= from && P::field("startDate") < to
//         && !P::field("title").contains("draft", Qt::CaseInsensitive);
//
// Comparisons follow the semantics of optional values: `== Value()` tests for
// absence, `!=` is true when the field is absent and the value is not, and an
// ordering test (<, <=, >, >=) on an absent field is false. Text equality and
// ordering compare code points exactly; `contains` and `beginsWith` may ignore
// letter case.
class Predicate {
public:
    enum class Op {
        True,
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        IsNull,
        IsNotNull,
        In,
        Contains,
        BeginsWith,
        SameRecord,  // a ToOne field refers to the given record
        And,
        Or,
        Not,
    };

    struct Node {
        Op op = Op::True;
        QString field;
        QList<Value> values;  // one value, or the list of In (absent values and NaN left out)
        std::shared_ptr<const ValueSet> valueSet;  // In: the list hashed for tests in memory
        Qt::CaseSensitivity caseSensitivity = Qt::CaseSensitive;
        std::shared_ptr<const PersistentModel> record;  // SameRecord
        std::shared_ptr<const Node> left, right;        // And / Or; Not uses left
    };

    Predicate();  // matches every record
    static Predicate all() { return Predicate(); }
    static PredicateField field(const QString& name);

    bool matchesAll() const { return m_node->op == Op::True; }
    const Node& node() const { return *m_node; }

    friend Predicate operator&&(const Predicate& a, const Predicate& b);
    friend Predicate operator||(const Predicate& a, const Predicate& b);
    friend Predicate operator!(const Predicate& a);

private:
    friend class PredicateField;
    explicit Predicate(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}
    std::shared_ptr<const Node> m_node;
};

// The left side of a field test; made by Predicate::field().
class PredicateField {
public:
    explicit PredicateField(QString name) : m_name(std::move(name)) {}

    Predicate operator==(const Value& v) const;
    Predicate operator!=(const Value& v) const;
    Predicate operator<(const Value& v) const;
    Predicate operator<=(const Value& v) const;
    Predicate operator>(const Value& v) const;
    Predicate operator>=(const Value& v) const;
    Predicate isNull() const;
    Predicate isNotNull() const;
    // Any number of values; an empty list matches nothing. However long the
    // list, its values reach SQL as bound parameters only, and a record in
    // memory is tested against it by hash.
    Predicate in(const QList<Value>& values) const;
    Predicate contains(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    Predicate beginsWith(const QString& text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // For a ToOne field: refers to exactly this record (an unsaved record
    // matches only records in memory that refer to it).
    Predicate isRecord(const std::shared_ptr<const PersistentModel>& record) const;

private:
    Predicate make(Predicate::Op op, QList<Value> values, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    QString m_name;
};

}  // namespace orvu
