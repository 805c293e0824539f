#include "OrvuPersistence/Predicate.h"

#include "OrvuPersistence/Internal/ValueSet.h"

#include <cmath>

namespace orvu {

namespace {

std::shared_ptr<const Predicate::Node> trueNode() {
    static const auto node = std::make_shared<const Predicate::Node>();
    return node;
}

}  // namespace

Predicate::Predicate() : m_node(trueNode()) {}

PredicateField Predicate::field(const QString& name) {
    return PredicateField(name);
}

Predicate operator&&(const Predicate& a, const Predicate& b) {
    if (a.matchesAll()) return b;
    if (b.matchesAll()) return a;
    auto node = std::make_shared<Predicate::Node>();
    node->op = Predicate::Op::And;
    node->left = a.m_node;
    node->right = b.m_node;
    return Predicate(std::move(node));
}

Predicate operator||(const Predicate& a, const Predicate& b) {
    if (a.matchesAll()) return a;
    if (b.matchesAll()) return b;
    auto node = std::make_shared<Predicate::Node>();
    node->op = Predicate::Op::Or;
    node->left = a.m_node;
    node->right = b.m_node;
    return Predicate(std::move(node));
}

Predicate operator!(const Predicate& a) {
    auto node = std::make_shared<Predicate::Node>();
    node->op = Predicate::Op::Not;
    node->left = a.m_node;
    return Predicate(std::move(node));
}

Predicate PredicateField::make(Predicate::Op op, QList<Value> values, Qt::CaseSensitivity cs) const {
    auto node = std::make_shared<Predicate::Node>();
    node->op = op;
    node->field = m_name;
    node->values = std::move(values);
    node->caseSensitivity = cs;
    return Predicate(std::move(node));
}

Predicate PredicateField::operator==(const Value& v) const {
    return v.isNull() ? isNull() : make(Predicate::Op::Equal, {v});
}

Predicate PredicateField::operator!=(const Value& v) const {
    return v.isNull() ? isNotNull() : make(Predicate::Op::NotEqual, {v});
}

Predicate PredicateField::operator<(const Value& v) const {
    return make(Predicate::Op::Less, {v});
}

Predicate PredicateField::operator<=(const Value& v) const {
    return make(Predicate::Op::LessOrEqual, {v});
}

Predicate PredicateField::operator>(const Value& v) const {
    return make(Predicate::Op::Greater, {v});
}

Predicate PredicateField::operator>=(const Value& v) const {
    return make(Predicate::Op::GreaterOrEqual, {v});
}

Predicate PredicateField::isNull() const {
    return make(Predicate::Op::IsNull, {});
}

Predicate PredicateField::isNotNull() const {
    return make(Predicate::Op::IsNotNull, {});
}

Predicate PredicateField::in(const QList<Value>& values) const {
    QList<Value> kept;
    kept.reserve(values.size());
    for (const Value& v : values) {
        const bool real = v.kind() == Value::Kind::Double || v.kind() == Value::Kind::Date;
        if (!v.isNull() && !(real && std::isnan(v.toDouble()))) kept.push_back(v);
    }
    auto node = std::make_shared<Predicate::Node>();
    node->op = Predicate::Op::In;
    node->field = m_name;
    node->valueSet = std::make_shared<const ValueSet>(kept);
    node->values = std::move(kept);
    return Predicate(std::move(node));
}

Predicate PredicateField::contains(const QString& text, Qt::CaseSensitivity cs) const {
    return make(Predicate::Op::Contains, {Value(text)}, cs);
}

Predicate PredicateField::beginsWith(const QString& text, Qt::CaseSensitivity cs) const {
    return make(Predicate::Op::BeginsWith, {Value(text)}, cs);
}

Predicate PredicateField::isRecord(const std::shared_ptr<const PersistentModel>& record) const {
    auto node = std::make_shared<Predicate::Node>();
    node->op = Predicate::Op::SameRecord;
    node->field = m_name;
    node->record = record;
    return Predicate(std::move(node));
}

}  // namespace orvu
