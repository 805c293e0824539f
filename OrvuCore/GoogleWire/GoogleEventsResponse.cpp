#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"

#include <utility>
#include <vector>

namespace orvu {

namespace {

enum Field : std::size_t { kItems, kNextPageToken, kNextSyncToken };
constexpr wire::FieldTable<3> kFields({"items", "nextPageToken", "nextSyncToken"});
constexpr const char* kItemsKey = "items";
constexpr const char* kEventIdentity = "id";

// Builds one JSON value from parser events into a target slot. Object members
// are appended without a duplicate search; a record reads the last of
// duplicated keys, as a parsed document would keep it.
class ValueBuilder {
public:
    bool idle() const { return m_target == nullptr; }

    void begin(json::Value* target) {
        m_target = target;
        *m_target = nullptr;
    }

    // Each returns true when the value that began with begin() is complete.
    bool scalar(json::Value&& value) {
        *slot() = std::move(value);
        return finishedAfterValue();
    }

    void startContainer(json::Value&& empty) {
        json::Value* container = slot();
        *container = std::move(empty);
        m_stack.push_back(container);
    }

    void key(std::string& name) {
        auto& members = m_stack.back()->get_ref<json::Value::object_t&>();
        // Appending directly keeps insertion linear for objects of many keys.
        members.emplace_back(std::move(name), nullptr);
        m_pendingMember = &members.back().second;
    }

    bool endContainer() {
        m_stack.pop_back();
        return finishedAfterValue();
    }

private:
    json::Value* slot() {
        if (m_stack.empty()) return m_target;
        json::Value* container = m_stack.back();
        if (container->is_array()) {
            auto& elements = container->get_ref<json::Value::array_t&>();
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

    json::Value* m_target = nullptr;
    std::vector<json::Value*> m_stack;
    json::Value* m_pendingMember = nullptr;
};

// Reads an events page as a stream: each element of the top-level "items"
// list is built as a small document and decoded into a GoogleEvent at once,
// so the page never exists as one large document. Everything else of the page
// is kept as a small document and decoded by the ordinary page decoder, so
// both ways give the same records and the same errors.
class EventsPageStream {
public:
    using number_integer_t = json::Value::number_integer_t;
    using number_unsigned_t = json::Value::number_unsigned_t;
    using number_float_t = json::Value::number_float_t;
    using string_t = json::Value::string_t;
    using binary_t = json::Value::binary_t;

    bool null() { return scalar(json::Value(nullptr)); }
    bool boolean(bool value) { return scalar(json::Value(value)); }
    bool number_integer(number_integer_t value) { return scalar(json::Value(value)); }
    bool number_unsigned(number_unsigned_t value) { return scalar(json::Value(value)); }
    bool number_float(number_float_t value, const string_t&) { return scalar(json::Value(value)); }
    bool string(string_t& value) { return scalar(json::Value(std::move(value))); }
    bool binary(binary_t&) { return false; }  // JSON text has no binary values

    bool start_object(std::size_t) {
        if (m_builder.idle()) {
            if (m_state == State::BeforeRoot) {
                m_state = State::InRoot;
                m_rest = json::Value::object();
                return true;
            }
            beginValue();
        }
        m_builder.startContainer(json::Value::object());
        return true;
    }

    bool key(string_t& name) {
        if (m_builder.idle()) {
            m_rootKey = std::move(name);
            return true;
        }
        m_builder.key(name);
        return true;
    }

    bool end_object() {
        if (m_builder.idle()) {
            m_state = State::AfterRoot;
            return true;
        }
        if (m_builder.endContainer()) valueFinished();
        return true;
    }

    bool start_array(std::size_t) {
        if (m_builder.idle()) {
            if (m_state == State::InRoot && m_rootKey == kItemsKey) {
                m_state = State::InItems;
                m_rest.erase(kItemsKey);
                m_items.emplace();
                m_itemsError.reset();
                m_itemIndex = 0;
                return true;
            }
            beginValue();
        }
        m_builder.startContainer(json::Value::array());
        return true;
    }

    bool end_array() {
        if (m_builder.idle()) {
            m_state = State::InRoot;
            return true;
        }
        if (m_builder.endContainer()) valueFinished();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        m_parseError = QString::fromUtf8(error.what());
        return false;
    }

    const QString& parseError() const { return m_parseError; }

    GoogleEventsResponse finish() {
        if (m_state == State::RootNotObject) return GoogleEventsResponse::decode(m_element);
        if (m_items && m_itemsError) throw *m_itemsError;
        GoogleEventsResponse page = GoogleEventsResponse::decode(m_rest);
        if (m_items) page.items = std::move(m_items);
        return page;
    }

private:
    enum class State { BeforeRoot, RootNotObject, InRoot, InItems, AfterRoot };

    bool scalar(json::Value&& value) {
        if (m_builder.idle()) beginValue();
        if (m_builder.scalar(std::move(value))) valueFinished();
        return true;
    }

    void beginValue() {
        switch (m_state) {
            case State::BeforeRoot:
                m_state = State::RootNotObject;
                m_builder.begin(&m_element);
                break;
            case State::InItems:
                m_builder.begin(&m_element);
                break;
            default:
                if (m_rootKey == kItemsKey) m_items.reset();
                m_builder.begin(&m_rest[m_rootKey]);
                break;
        }
    }

    void valueFinished() {
        if (m_state != State::InItems) return;
        const qsizetype index = m_itemIndex++;
        if (m_itemsError) return;
        const wire::WirePath path(m_itemsPath, index, &m_element, kEventIdentity);
        try {
            m_items->append(GoogleEvent::decode(m_element, path));
        } catch (const json::DecodeError& error) {
            // Kept until the text is known to be well-formed JSON.
            m_itemsError = error;
        }
    }

    State m_state = State::BeforeRoot;
    ValueBuilder m_builder;
    json::Value m_rest;
    json::Value m_element;
    std::string m_rootKey;
    std::optional<QList<GoogleEvent>> m_items;
    std::optional<json::DecodeError> m_itemsError;
    qsizetype m_itemIndex = 0;
    QString m_parseError;
    const wire::WirePath m_rootPath;
    const wire::WirePath m_itemsPath{m_rootPath, kItemsKey};
};

}  // namespace

GoogleEventsResponse GoogleEventsResponse::decode(const json::Value& value, const wire::WirePath& path) {
    const wire::ObjectFields fields(value, kFields, path);
    GoogleEventsResponse page;
    page.items = fields.optionalRecordList<GoogleEvent>(kItems, kEventIdentity);
    page.nextPageToken = fields.optionalText(kNextPageToken);
    page.nextSyncToken = fields.optionalText(kNextSyncToken);
    return page;
}

GoogleEventsResponse GoogleEventsResponse::decodeText(const QByteArray& utf8) {
    return decodeEventsPage(utf8);
}

GoogleEventsResponse decodeEventsPage(const QByteArray& utf8) {
    EventsPageStream stream;
    if (!json::Value::sax_parse(utf8.cbegin(), utf8.cend(), &stream))
        throw json::DecodeError(QString(), u"malformed JSON: " + stream.parseError());
    return stream.finish();
}

}  // namespace orvu
