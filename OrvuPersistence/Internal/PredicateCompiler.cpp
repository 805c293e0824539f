/*
 * Turns predicate trees and sort descriptors into SQL text with bound values, and evaluates the
 * same trees and sort keys directly on records in memory. SqlBuilder walks a tree recursively and
 * appends a value for each ? it writes; evaluatePredicate walks the same nodes and returns a bool.
 * The two sides mirror each other, as do compileOrder and compareBySort, so a change to the
 * meaning of one test has to be made in both. Absence is the delicate part: SQL has NULL as a
 * third truth value while the memory side has only true and false. Field names on both sides go
 * through requireField, which throws for an unknown one.
 */
#include "OrvuPersistence/Internal/PredicateCompiler.h"

#include <cstring>

#include "OrvuPersistence/Internal/ModelAccess.h"
#include "OrvuPersistence/Internal/RecordBacking.h"
#include "OrvuPersistence/Internal/SqliteDatabase.h"
#include "OrvuPersistence/Internal/StoreSchemaSql.h"
#include "OrvuPersistence/Internal/TextOrdering.h"
#include "OrvuPersistence/Internal/ValueSet.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu::persistence {

namespace {

using Op = Predicate::Op;

[[noreturn]] void invalid(const EntitySchema& entity, const QString& message) {
    throw PersistenceError(PersistenceError::Code::InvalidPredicate,
                           QStringLiteral("invalid query on %1: %2").arg(entity.name, message));
}

int requireField(const EntitySchema& entity, const QString& name) {
    const int index = entity.fieldIndex(name);
    if (index < 0) invalid(entity, QStringLiteral("no field \"%1\"").arg(name));
    return index;
}

// The row key a ToOne field refers to, or 0.
qint64 referencedKey(const RecordBacking& record, int field) {
    // A target held in memory wins over the stored key, because its row key may have been assigned
    // after the reference was made. A target without a row gives 0, the same as no reference at
    // all; fieldValue tells the two apart.
    const RecordBacking::Reference* reference = record.reference(field);
    if (!reference) return 0;
    if (reference->target) return ModelAccess::backing(*reference->target).rowKey;
    return reference->key;
}

Value fieldValue(const EntitySchema& entity, int field, const RecordBacking& record) {
    if (entity.fields[static_cast<size_t>(field)].type == FieldType::ToOne) {
        const qint64 key = referencedKey(record, field);
        if (key != 0) return Value(key);
        // A reference to a target that has no row yet must not read as absent, or isNull would
        // hold for it, so it gets a non-null key that is not 0. Key 7 gives Value(7), an unsaved
        // target Value(-1), and no target with key 0 an absent Value.
        const RecordBacking::Reference* reference = record.reference(field);
        return reference && reference->target ? Value(qint64(-1)) : Value();
    }
    return record.value(field);
}

// The digits go in unescaped: they come from hex conversions and so hold no quote or backslash.
void appendTagged(QByteArray& out, char kind, const QByteArray& hexDigits) {
    out += '"';
    out += kind;
    out += hexDigits;
    out += '"';
}

// A JSON string of UTF-8 text without U+0000 (SQLite's JSON reader ends a
// text there).
void appendJsonText(QByteArray& out, const QByteArray& utf8) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        // Bytes of multi-byte UTF-8 characters are 0x80 and up, which a signed char holds as
        // negative numbers. Without the cast they would pass the < 0x20 test and index kHex out of
        // range.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

// A long `in` list as at most two bound JSON arrays read through json_each:
// integers, flags and text as JSON values; doubles, instants, bytes and text
// holding U+0000 as tagged hex that orvu_listed_value() turns back into the
// exact SQL value (a double keeps its bits).
struct ListedValues {
    // Both arrays are built in one pass over the list. The values 1, 2.5 and "a" give the plain
    // array [1,"a"] and a tagged array with the single entry "r4004000000000000".
    QByteArray plain = "[";
    QByteArray tagged = "[";
    bool hasPlain = false;
    bool hasTagged = false;

    explicit ListedValues(const QList<Value>& values) {
        for (const Value& v : values) {
            switch (v.kind()) {
                // A null entry is left out, since IN never matches a row because of it;
                // evaluatePredicate passes over nulls in its list too.
                case Value::Kind::Null:
                    break;
                case Value::Kind::Bool:
                case Value::Kind::Integer:
                    separate(plain, hasPlain) += QByteArray::number(v.toInteger());
                    break;
                case Value::Kind::Double:
                case Value::Kind::Date: {
                    const double real = v.toDouble();
                    // Copies the bit pattern; a cast would convert the number instead. Leading
                    // zeros are not written, so 0.0 becomes "r0" and the digits vary in count.
                    quint64 bits = 0;
                    std::memcpy(&bits, &real, sizeof bits);
                    appendTagged(separate(tagged, hasTagged), 'r', QByteArray::number(bits, 16));
                    break;
                }
                case Value::Kind::Data:
                    appendTagged(separate(tagged, hasTagged), 'd', v.toData().toHex());
                    break;
                case Value::Kind::Text: {
                    const QByteArray utf8 = v.toText().toUtf8();
                    if (utf8.contains('\0'))
                        appendTagged(separate(tagged, hasTagged), 't', utf8.toHex());
                    else
                        appendJsonText(separate(plain, hasPlain), utf8);
                    break;
                }
            }
        }
        // Both arrays are closed even if one received nothing; hasPlain and hasTagged say which of
        // them hold values.
        plain += ']';
        tagged += ']';
    }

private:
    // Puts a comma before each element but the first and returns the array, so that the caller
    // appends the element right after it. The flag is set here and nowhere else, which ties it to
    // the array having an element.
    static QByteArray& separate(QByteArray& array, bool& hasAny) {
        if (hasAny) array += ',';
        hasAny = true;
        return array;
    }
};

// Keeps a reference to the entity, which therefore has to outlive the builder. `m_values` points
// at the caller's vector and is set by build(); emit() and param() rely on it.
class SqlBuilder {
public:
    explicit SqlBuilder(const EntitySchema& entity) : m_entity(entity) {}

    // The root starts without `definite`: at the top of a WHERE, a NULL result drops the row just
    // as 0 does.
    std::string build(const Predicate::Node& node, std::vector<Value>& values) {
        m_values = &values;
        return emit(node, false).toStdString();
    }

private:
    // Pushes one value for the mark it returns. SQLite numbers bare ? marks from left to right, so
    // the order of the calls decides which mark gets which value.
    QString param(const Value& v) {
        m_values->push_back(v);
        return QStringLiteral("?");
    }

    // `definite`: the expression sits under a NOT, so a leaf must give 0 or 1
    // (never SQL NULL) to keep "not (absent < x)" true as in memory.
    QString emit(const Predicate::Node& node, bool definite) {
        switch (node.op) {
            case Op::True:
                return QStringLiteral("1");
            case Op::And:
            case Op::Or: {
                // Operands first, in order: parameters are bound in text order.
                const QString left = emit(*node.left, definite);
                // Kept as a separate statement because C++ does not fix the order in which the
                // operands of + are evaluated; inside one expression the right side could push its
                // values first.
                const QString right = emit(*node.right, definite);
                return u'(' + left + (node.op == Op::And ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) +
                       right + u')';
            }
            case Op::Not:
                // `definite` stays set for the whole subtree, through nested And, Or and Not. With
                // a NULL name, name<'b' is NULL and so is its negation, which drops the row;
                // COALESCE(name<'b',0) is 0, its negation 1, and the row is kept.
                return QStringLiteral("NOT ") + u'(' + emit(*node.left, true) + u')';
            default:
                break;
        }
        const int index = requireField(m_entity, node.field);
        const FieldSpec& field = m_entity.fields[static_cast<size_t>(index)];
        if (field.type == FieldType::ToMany)
            invalid(m_entity, QStringLiteral("\"%1\" is a to-many relationship").arg(field.name));
        const QString column = quoteIdentifier(field.name);
        const bool reference = field.type == FieldType::ToOne;
        // The column of a reference is compared with row keys, so equality, ordering and list
        // tests against a caller's value are refused.
        if (reference && node.op != Op::IsNull && node.op != Op::IsNotNull && node.op != Op::SameRecord)
            invalid(m_entity,
                    QStringLiteral("\"%1\" is a reference; test it with isRecord or isNull").arg(field.name));
        // Leaves built with IS NULL, IS NOT NULL or IS NOT, and the literal 0, skip this wrapper
        // because they cannot yield NULL.
        auto wrap = [definite](const QString& leaf) {
            return definite ? QStringLiteral("COALESCE(") + leaf + QStringLiteral(",0)") : leaf;
        };
        switch (node.op) {
            case Op::Equal:
                return wrap(column + u'=' + param(node.values.first()));
            case Op::NotEqual:
                // IS NOT treats NULL as an ordinary value: an absent field differs from 5, but not
                // from null. With a null operand and an absent field, neither Equal nor NotEqual
                // matches, so one is not simply the negation of the other.
                return column + QStringLiteral(" IS NOT ") + param(node.values.first());
            case Op::Less:
            case Op::LessOrEqual:
            case Op::Greater:
            case Op::GreaterOrEqual: {
                // Ordering against null is false for any row. The literal needs no parameter and
                // stays definite under a NOT.
                if (node.values.first().isNull()) return QStringLiteral("0");
                const char* symbol = node.op == Op::Less          ? "<"
                                     : node.op == Op::LessOrEqual ? "<="
                                     : node.op == Op::Greater     ? ">"
                                                                  : ">=";
                return wrap(column + QString::fromLatin1(symbol) + param(node.values.first()));
            }
            case Op::IsNull:
                return column + QStringLiteral(" IS NULL");
            case Op::IsNotNull:
                return column + QStringLiteral(" IS NOT NULL");
            case Op::In: {
                if (node.values.isEmpty()) return QStringLiteral("0");
                // Nulls count toward the limit although they get no mark: 64 entries with 10 nulls
                // take this path and bind 54 parameters.
                if (node.values.size() <= kBoundInListLimit) {
                    QStringList marks;
                    for (const Value& v : node.values)
                        if (!v.isNull()) marks << param(v);
                    // A short list of nothing but nulls matches no row, like an empty one.
                    if (marks.isEmpty()) return QStringLiteral("0");
                    return wrap(column + QStringLiteral(" IN (") + marks.join(u',') + u')');
                }
                // Past the limit the list is bound as JSON text: any number of values
                // stays within SQLite's parameter limit, and the statement text is the
                // same for every length.
                const ListedValues listed(node.values);
                QStringList tests;
                if (listed.hasPlain)
                    tests << column + QStringLiteral(" IN (SELECT value FROM json_each(") +
                                 param(Value(QString::fromUtf8(listed.plain))) + QStringLiteral("))");
                if (listed.hasTagged)
                    tests << column + QStringLiteral(" IN (SELECT orvu_listed_value(value) FROM json_each(") +
                                 param(Value(QString::fromUtf8(listed.tagged))) + QStringLiteral("))");
                return wrap(tests.size() == 1 ? tests.first()
                                              : u'(' + tests.join(QStringLiteral(" OR ")) + u')');
            }
            case Op::Contains:
            case Op::BeginsWith: {
                // The declared type decides, not the stored values, so a wrong test throws before
                // any row is read.
                if (field.type != FieldType::Text)
                    invalid(m_entity, QStringLiteral("\"%1\" is not text").arg(field.name));
                const QString function = node.op == Op::Contains ? QStringLiteral("orvu_contains(")
                                                                 : QStringLiteral("orvu_begins_with(");
                const QString test = function + column + u',' + param(node.values.first()) + u',' +
                                     (node.caseSensitivity == Qt::CaseInsensitive ? QStringLiteral("1")
                                                                                  : QStringLiteral("0")) +
                                     u')';
                // A case-sensitive prefix ending in an ASCII character also bounds
                // the column (text compares bytewise), so an index on it serves.
                const QString prefix =
                    node.values.first().isNull() ? QString() : node.values.first().toText();
                if (node.op == Op::BeginsWith && node.caseSensitivity == Qt::CaseSensitive &&
                    !prefix.isEmpty() && prefix.back().unicode() < 0x7F) {
                    QString upper = prefix;
                    upper.back() = QChar(prefix.back().unicode() + 1);
                    return wrap(u'(' + column + QStringLiteral(" >= ") + param(Value(prefix)) +
                                QStringLiteral(" AND ") + column + QStringLiteral(" < ") +
                                param(Value(upper)) + QStringLiteral(" AND ") + test + u')');
                }
                return test;
            }
            case Op::SameRecord: {
                if (!reference)
                    invalid(m_entity, QStringLiteral("\"%1\" is not a reference").arg(field.name));
                if (!node.record) return column + QStringLiteral(" IS NULL");
                // A record without a row has key 0, and no stored row can refer to it yet, so the
                // test is false without a parameter. With key 7 the leaf is the column compared to
                // a bound 7.
                const qint64 key = ModelAccess::backing(*node.record).rowKey;
                if (key == 0) return QStringLiteral("0");
                return wrap(column + u'=' + param(Value(key)));
            }
            default:
                break;
        }
        // An op that neither switch handles matches nothing, in line with the default case of
        // evaluatePredicate.
        return QStringLiteral("0");
    }

    const EntitySchema& m_entity;
    std::vector<Value>* m_values = nullptr;
};

}  // namespace

// A predicate that matches everything skips the builder, leaving both the text and the values
// empty.
CompiledPredicate compilePredicate(const EntitySchema& entity, const Predicate& predicate) {
    CompiledPredicate compiled;
    if (!predicate.matchesAll()) compiled.where = SqlBuilder(entity).build(predicate.node(), compiled.values);
    return compiled;
}

std::string compileOrder(const EntitySchema& entity, const std::vector<SortDescriptor>& sortBy) {
    if (sortBy.empty()) {
        // Built once and shared by all entities, since it names only the row key column.
        static const std::string byRowKey =
            " ORDER BY " + quoteIdentifier(QString::fromLatin1(kRowKeyColumn)).toStdString() + " ASC";
        return byRowKey;
    }
    QStringList terms;
    for (const SortDescriptor& sort : sortBy) {
        const int index = requireField(entity, sort.field);
        if (!entity.fields[static_cast<size_t>(index)].hasColumn())
            invalid(entity, QStringLiteral("cannot sort by \"%1\"").arg(sort.field));
        QString term = quoteIdentifier(sort.field);
        // The collation belongs to the term and has to precede ASC or DESC. compareBySort passes
        // the same choice to compareValues as a flag.
        if (sort.comparison == SortDescriptor::Comparison::LocalizedStandard)
            term += QStringLiteral(" COLLATE ORVU_STANDARD");
        term +=
            sort.order == SortDescriptor::Order::Forward ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
        terms << term;
    }
    // The tie-break is ascending even when the keys before it sort in reverse.
    terms << quoteIdentifier(QString::fromLatin1(kRowKeyColumn)) + QStringLiteral(" ASC");
    return QString(QStringLiteral(" ORDER BY ") + terms.join(u',')).toStdString();
}

// And and Or stop as soon as the left side decides, so an unknown field on the right may go
// unnoticed here, while SqlBuilder visits both sides and throws.
bool evaluatePredicate(const EntitySchema& entity, const Predicate::Node& node, const RecordBacking& record) {
    switch (node.op) {
        case Op::True:
            return true;
        case Op::And:
            return evaluatePredicate(entity, *node.left, record) &&
                   evaluatePredicate(entity, *node.right, record);
        case Op::Or:
            return evaluatePredicate(entity, *node.left, record) ||
                   evaluatePredicate(entity, *node.right, record);
        case Op::Not:
            // Each operand is already a plain true or false, so negation needs no counterpart to
            // `definite`.
            return !evaluatePredicate(entity, *node.left, record);
        default:
            break;
    }
    const int index = requireField(entity, node.field);
    const FieldSpec& field = entity.fields[static_cast<size_t>(index)];
    if (node.op == Op::SameRecord) {
        // Handled before fieldValue, because identity needs the target itself: two unsaved targets
        // would both come out as -1.
        const RecordBacking::Reference* reference = record.reference(index);
        if (!reference) return false;
        if (!node.record) return !reference->target && reference->key == 0;
        // Two model objects may share one backing and are then the same record, so the backings
        // are compared, not the objects. This also works for targets that have no row key.
        if (reference->target)
            return ModelAccess::backingPointer(*reference->target) ==
                   ModelAccess::backingPointer(*node.record);
        const qint64 key = ModelAccess::backing(*node.record).rowKey;
        // The zero check matters: an unsaved record has key 0 and would otherwise equal an empty
        // reference, whose key is 0 too.
        return key != 0 && reference->key == key;
    }
    // Reading a field that a partial fetch left out loads it from the store first, so evaluation
    // can cause a database read.
    const Value value = fieldValue(entity, index, record);
    switch (node.op) {
        case Op::IsNull:
            return value.isNull();
        case Op::IsNotNull:
            return !value.isNull();
        case Op::Equal:
            // An absent field equals nothing, not even null, just as = never holds for a NULL
            // column.
            return !value.isNull() && compareValues(value, node.values.first()) == 0;
        case Op::NotEqual:
            return compareValues(value, node.values.first()) != 0;
        case Op::Less:
        case Op::LessOrEqual:
        case Op::Greater:
        case Op::GreaterOrEqual: {
            if (value.isNull() || node.values.first().isNull()) return false;
            const int c = compareValues(value, node.values.first());
            return node.op == Op::Less          ? c < 0
                   : node.op == Op::LessOrEqual ? c <= 0
                   : node.op == Op::Greater     ? c > 0
                                                : c >= 0;
        }
        case Op::In:
            if (value.isNull()) return false;
            // The set answers by lookup when the node has one; otherwise the list is scanned in
            // order.
            if (node.valueSet) return node.valueSet->contains(value);
            for (const Value& v : node.values)
                if (!v.isNull() && compareValues(value, v) == 0) return true;
            return false;
        case Op::Contains:
        case Op::BeginsWith: {
            // Comes before the null test, so a field of the wrong type throws even when its value
            // is absent.
            if (field.type != FieldType::Text)
                invalid(entity, QStringLiteral("\"%1\" is not text").arg(field.name));
            if (value.isNull() || node.values.first().isNull()) return false;
            const QString text = value.toText();
            const QString needle = node.values.first().toText();
            return node.op == Op::Contains ? text.contains(needle, node.caseSensitivity)
                                           : text.startsWith(needle, node.caseSensitivity);
        }
        default:
            return false;
    }
}

// The first key that differs decides, and later ones are not read. The row key is not consulted,
// so a caller that needs the total order of compileOrder has to break ties itself.
int compareBySort(const EntitySchema& entity, const std::vector<SortDescriptor>& sortBy,
                  const RecordBacking& a, const RecordBacking& b) {
    for (const SortDescriptor& sort : sortBy) {
        const int index = requireField(entity, sort.field);
        const int c = compareValues(fieldValue(entity, index, a), fieldValue(entity, index, b),
                                    sort.comparison == SortDescriptor::Comparison::LocalizedStandard);
        // Negating also flips where absent values land relative to present ones, as DESC does.
        if (c != 0) return sort.order == SortDescriptor::Order::Forward ? c : -c;
    }
    return 0;
}

}  // namespace orvu::persistence
