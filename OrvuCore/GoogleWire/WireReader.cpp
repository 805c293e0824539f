/*
 * Implements the strict value readers of the Google records, their failures and the streaming read
 * of a document's top-level members. A reader checks the JSON type and hands a mismatch to a fail
 * function, which turns the WirePath chain into text and throws. List and map readers put a new
 * path node on the stack for each element, so a chain is valid only while those calls run.
 * TopLevelMemberStream takes parse events instead and keeps just the members its slot function
 * asks for, which spares building the whole document.
 */
#include "OrvuCore/GoogleWire/WireReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "OrvuFoundation/Json/BuilderScalarEvents.h"
#include "OrvuFoundation/Json/JsonEventReader.h"
#include "OrvuFoundation/Json/ValueBuilder.h"

namespace orvu::wire {

namespace {

const char* describe(const json::Value& value) {
    switch (value.type()) {
        case json::Value::value_t::null:
            return "null";
        case json::Value::value_t::boolean:
            return "a Boolean";
        case json::Value::value_t::number_integer:
        case json::Value::value_t::number_unsigned:
        case json::Value::value_t::number_float:
            return "a number";
        case json::Value::value_t::string:
            return "text";
        case json::Value::value_t::array:
            return "a list";
        case json::Value::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

// Both texts must be made before the throw, because unwinding destroys the stack nodes that the
// path runs through.
[[noreturn]] void fail(const WirePath& path, QString reason) {
    const QString identity = path.identity();
    if (!identity.isEmpty()) reason += u" in " + identity;
    throw json::DecodeError(path.toString(), reason);
}

}  // namespace

// Recurses to the root first, so the parts come out from the outside in: key items, index 3 and
// key title give items[3].title. Only a key that follows other text gets a dot.
QString WirePath::toString() const {
    if (m_parent == nullptr) return {};
    QString text = m_parent->toString();
    if (m_index >= 0) {
        text += u'[' + QString::number(m_index) + u']';
    } else {
        if (!text.isEmpty()) text += u'.';
        text += QString::fromUtf8(m_key.data(), static_cast<qsizetype>(m_key.size()));
    }
    return text;
}

QString WirePath::identity() const {
    const WirePath* identified = nullptr;
    // The walk goes outwards from the value and overwrites earlier matches, so the outermost
    // identified element is the one that remains.
    for (const WirePath* node = this; node != nullptr; node = node->m_parent) {
        if (node->m_identityKey != nullptr && node->m_element != nullptr) identified = node;
    }
    if (identified == nullptr) return {};
    const QString where = identified->toString();
    const json::Value& element = *identified->m_element;
    if (element.is_object()) {
        const auto found = element.find(identified->m_identityKey);
        if (found != element.end() && found->is_string()) {
            return where + u" (" + QLatin1StringView(identified->m_identityKey) + u" \"" +
                   QString::fromStdString(found->get_ref<const std::string&>()) + u"\")";
        }
    }
    return where + u" (no readable " + QLatin1StringView(identified->m_identityKey) + u')';
}

void failMissingKey(const WirePath& path) {
    fail(path, QStringLiteral("required key not found"));
}

void failNullValue(const WirePath& path) {
    fail(path, QStringLiteral("required value is null"));
}

void failTypeMismatch(const WirePath& path, const char* expected, const json::Value& found) {
    fail(path, u"type mismatch: expected " + QLatin1StringView(expected) + u", found " +
                   QLatin1StringView(describe(found)));
}

void failInvalidNumber(const WirePath& path, const char* reason) {
    fail(path, QLatin1StringView(reason));
}

QString textValue(const json::Value& value, const WirePath& path) {
    if (!value.is_string()) failTypeMismatch(path, "text", value);
    // The size is passed on to fromUtf8 so that a NUL character inside the text does not end it
    // early.
    const auto& text = value.get_ref<const std::string&>();
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool boolValue(const json::Value& value, const WirePath& path) {
    if (!value.is_boolean()) failTypeMismatch(path, "a Boolean", value);
    return value.get<bool>();
}

qint64 integerValue(const json::Value& value, const WirePath& path) {
    switch (value.type()) {
        case json::Value::value_t::number_integer:
            return value.get<std::int64_t>();
        case json::Value::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            // Tested before the cast: 9223372036854775808 fits the unsigned type but is one above
            // the largest qint64.
            if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                failInvalidNumber(path, "number out of the 64-bit integer range");
            return static_cast<qint64>(number);
        }
        case json::Value::value_t::number_float: {
            const double number = value.get<double>();
            // 2^63 is exactly representable; every double below it in magnitude
            // and integral converts without loss.
            constexpr double kLimit = 9223372036854775808.0;
            // The limits are uneven because qint64 holds -2^63 but not 2^63. NaN compares false
            // with both, so isfinite is what reports it as out of range. The cast below relies on
            // this test.
            if (!std::isfinite(number) || number >= kLimit || number < -kLimit)
                failInvalidNumber(path, "number out of the 64-bit integer range");
            if (std::trunc(number) != number)
                failInvalidNumber(path, "number has a fractional part where an integer is required");
            return static_cast<qint64>(number);
        }
        default:
            failTypeMismatch(path, "an integer", value);
    }
}

QStringList textListValue(const json::Value& value, const WirePath& path) {
    if (!value.is_array()) failTypeMismatch(path, "a list", value);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(value.size()));
    qsizetype index = 0;
    for (const auto& element : value) {
        const WirePath elementPath(path, index++);
        // A null element gets the message for a null value; textValue would report it as a type
        // mismatch.
        if (element.is_null()) failNullValue(elementPath);
        texts.append(textValue(element, elementPath));
    }
    return texts;
}

QMap<QString, QString> textMapValue(const json::Value& value, const WirePath& path) {
    if (!value.is_object()) failTypeMismatch(path, "an object", value);
    QMap<QString, QString> map;
    for (const auto& [key, member] : value.get_ref<const json::Value::object_t&>()) {
        // The node only views the key, which stays alive in the object being walked.
        const WirePath memberPath(path, key);
        if (member.is_null()) failNullValue(memberPath);
        map.insert(QString::fromStdString(key), textValue(member, memberPath));
    }
    return map;
}

json::Value parseDocument(const QByteArray& utf8) {
    return json::parse(utf8);
}

namespace {

// Routes the events of one document: the top-level object's members to the
// slots their names are given, built by the same builder as a parsed
// document; a member without a slot, or a document that is not an object,
// to a value that is dropped.
class TopLevelMemberStream : public json::BuilderScalarEvents<TopLevelMemberStream> {
public:
    TopLevelMemberStream(detail::MemberSlot slot, void* context) : m_slot(slot), m_context(context) {}

    bool rootIsObject() const { return m_state != State::RootNotObject; }

    // An idle builder means that no member value is under construction, so the name belongs to the
    // top-level object and picks the slot for the next value. Names inside a value go to the
    // builder.
    void key(std::string& name) {
        if (m_builder.idle()) {
            m_member = m_slot(m_context, name);
            return;
        }
        m_builder.key(name);
    }

    void startObject() {
        if (m_builder.idle()) {
            // The opening brace of the root is kept from the builder, which so stays idle between
            // top-level members. key() and endObject() depend on that to recognise the top level.
            if (m_state == State::BeforeRoot) {
                m_state = State::InRoot;
                return;
            }
            beginValue();
        }
        m_builder.startObject();
    }
    void endObject() {
        if (m_builder.idle()) return;  // the end of the top-level object
        m_builder.endObject();
    }
    void startArray() {
        if (m_builder.idle()) beginValue();
        m_builder.startArray();
    }
    // Needs no idle test, since startArray passes each array to the builder, a root array
    // included.
    void endArray() { m_builder.endArray(); }

private:
    friend class json::BuilderScalarEvents<TopLevelMemberStream>;

    enum class State { BeforeRoot, RootNotObject, InRoot };

    template <typename Event>
    void scalar(Event event) {
        if (m_builder.idle()) beginValue();
        event(m_builder);
    }

    // Gives the idle builder its target before the first event of a value. With a slot for "items"
    // only, {"items":[],"kind":"x"} builds the list into that slot and "x" into m_ignored. A value
    // that arrives before any root object is itself the root, and is dropped too.
    void beginValue() {
        if (m_state == State::BeforeRoot) {
            m_state = State::RootNotObject;
            m_builder.begin(&m_ignored);
            return;
        }
        m_builder.begin(m_member != nullptr ? m_member : &m_ignored);
        m_member = nullptr;
    }

    detail::MemberSlot m_slot;
    void* m_context;
    State m_state = State::BeforeRoot;
    json::ValueBuilder m_builder;
    json::Value* m_member = nullptr;
    json::Value m_ignored;
};

}  // namespace

// Slots may already have been handed out when malformed text makes this throw, so their contents
// count only after it returns true. The error has an empty path because it concerns the document
// as a whole.
bool detail::readTopLevelMembers(const QByteArray& utf8, MemberSlot slot, void* context) {
    TopLevelMemberStream stream(slot, context);
    if (const std::optional<json::SyntaxError> error =
            json::readEvents(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), stream))
        throw json::DecodeError(QString(), u"malformed JSON: " + error->describe());
    // On false, decodeObjectDocument parses the text again in full, so that the record's own
    // decoder raises the type mismatch.
    return stream.rootIsObject();
}

// White space within the text is kept, and a text of nothing but white space becomes empty.
QString trimmedText(const QString& text) {
    return text.trimmed();
}

}  // namespace orvu::wire
