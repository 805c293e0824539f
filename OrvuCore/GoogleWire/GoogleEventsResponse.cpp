#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "OrvuFoundation/Json/BuilderScalarEvents.h"
#include "OrvuFoundation/Json/ValueBuilder.h"

namespace orvu {

namespace {

enum Field : std::size_t { kItems, kNextPageToken, kNextSyncToken };
constexpr wire::FieldTable<3> kFields({"items", "nextPageToken", "nextSyncToken"});
constexpr const char* kItemsKey = "items";
constexpr const char* kEventIdentity = "id";

// Reads an events page as a stream: each element of the top-level "items"
// list is built as a small document and decoded into a GoogleEvent at once,
// so the page never exists as one large document. The other members that the
// page decoder reads are kept as a small document and decoded by it; members
// it ignores are read and dropped. Every value is built by the same builder as
// a parsed document (the last of duplicate names wins, at any depth), so both
// ways give the same records and the same errors.
class EventsPageStream : public json::BuilderScalarEvents<EventsPageStream> {
public:
    void startObject() {
        if (m_builder.idle()) {
            if (m_state == State::BeforeRoot) {
                m_state = State::InRoot;
                m_rest = json::Value::object();
                return;
            }
            beginValue();
        }
        m_builder.startObject();
    }

    void key(std::string& name) {
        if (m_builder.idle()) {
            m_rootKey = std::move(name);
            return;
        }
        m_builder.key(name);
    }

    void endObject() {
        if (m_builder.idle()) {
            m_state = State::AfterRoot;
            return;
        }
        if (m_builder.endObject()) valueFinished();
    }

    void startArray() {
        if (m_builder.idle()) {
            if (m_state == State::InRoot && m_rootKey == kItemsKey) {
                m_state = State::InItems;
                m_rest.erase(kItemsKey);
                m_items.emplace();
                m_itemsError.reset();
                m_itemIndex = 0;
                return;
            }
            beginValue();
        }
        m_builder.startArray();
    }

    void endArray() {
        if (m_builder.idle()) {
            m_state = State::InRoot;
            return;
        }
        if (m_builder.endArray()) valueFinished();
    }

    GoogleEventsResponse finish() {
        if (m_state == State::RootNotObject) return GoogleEventsResponse::decode(m_element);
        if (m_items && m_itemsError) throw *m_itemsError;
        GoogleEventsResponse page = GoogleEventsResponse::decode(m_rest);
        if (m_items) page.items = std::move(m_items);
        return page;
    }

private:
    friend class json::BuilderScalarEvents<EventsPageStream>;

    enum class State { BeforeRoot, RootNotObject, InRoot, InItems, AfterRoot };

    template <typename Event>
    void scalar(Event event) {
        if (m_builder.idle()) beginValue();
        if (event(m_builder)) valueFinished();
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
                if (kFields.find(m_rootKey) >= 0)
                    m_builder.begin(&m_rest[m_rootKey]);
                else
                    m_builder.begin(&m_ignored);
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
    json::ValueBuilder m_builder;
    // The page's members other than a streamed "items" list, when the page
    // decoder reads them; so it stays small whatever the page holds.
    json::Value m_rest;
    json::Value m_ignored;
    json::Value m_element;
    std::string m_rootKey;
    std::optional<QList<GoogleEvent>> m_items;
    std::optional<json::DecodeError> m_itemsError;
    qsizetype m_itemIndex = 0;
    const wire::WirePath m_rootPath{};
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
    if (const std::optional<json::SyntaxError> error =
            json::readEvents(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), stream))
        throw json::DecodeError(QString(), u"malformed JSON: " + error->describe());
    return stream.finish();
}

}  // namespace orvu
