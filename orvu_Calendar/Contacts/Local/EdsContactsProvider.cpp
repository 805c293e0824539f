#include "orvu_Calendar/Contacts/Local/EdsContactsProvider.h"

// GLib names a struct member "signals"; Qt's keywords are off in this build.
#include <libebook/libebook.h>

#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <atomic>
#include <thread>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsAccess.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsFolderRead.h"
#include "orvu_Calendar/Contacts/Local/VCardFolderProvider.h"
#include "orvu_Calendar/Contacts/Local/VCardReader.h"

namespace orvu {

namespace {

const QLoggingCategory& lc() {
    return log::category("LocalContacts");
}

// How long one address book may take to connect before the read goes on without it.
constexpr guint32 kConnectSeconds = 15;

// A photo the address book keeps as a file of its own (the local backend
// does), read when it lies under the address books' data folder, is a
// plain file and not larger than a card may be.
std::optional<QByteArray> photoFile(const char* uri) {
    const QUrl url(QString::fromUtf8(uri));
    if (!url.isLocalFile()) return std::nullopt;
    const QString path = url.toLocalFile();
    const QString root = QFile::decodeName(e_get_user_data_dir()) + QLatin1Char('/');
    if (!path.startsWith(root) || path.contains(QLatin1String("/../"))) return std::nullopt;
    bool oversized = false;
    std::optional<QByteArray> bytes = readPlainFile(path, VCardFolderProvider::kMaximumFileBytes, oversized);
    if (oversized) return std::nullopt;
    return bytes;
}

// The card's text as vCard 3.0, with a photo kept in a file embedded.
QByteArray cardText(EContact* contact) {
    if (auto* photo = static_cast<EContactPhoto*>(e_contact_get(contact, E_CONTACT_PHOTO))) {
        if (photo->type == E_CONTACT_PHOTO_TYPE_URI) {
            const std::optional<QByteArray> bytes = photoFile(e_contact_photo_get_uri(photo));
            if (bytes && !bytes->isEmpty()) {
                EContactPhoto* inlined = e_contact_photo_new();
                e_contact_photo_set_inlined(inlined, reinterpret_cast<const guchar*>(bytes->constData()),
                                            gsize(bytes->size()));
                e_contact_set(contact, E_CONTACT_PHOTO, inlined);
                e_contact_photo_free(inlined);
            } else {
                e_contact_set(contact, E_CONTACT_PHOTO, nullptr);
            }
        }
        e_contact_photo_free(photo);
    }
    gchar* text = e_vcard_to_string(E_VCARD(contact), EVC_FORMAT_VCARD_30);
    QByteArray data(text);
    g_free(text);
    return data;
}

}  // namespace

// Everything the worker and the main thread share. The worker owns the
// GLib objects and touches them only on its own thread and context.
struct EdsContactsProvider::State {
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    bool started = false;  // main thread

    // Worker only.
    ESourceRegistry* registry = nullptr;
    QList<gulong> registrySignals;
    struct Book {
        EBookClient* client = nullptr;
        EBookClientView* view = nullptr;
    };
    QHash<QString, Book> books;  // by source UID
    GSource* pendingRead = nullptr;
    bool stopping = false;

    mutable std::mutex mutex;
    std::shared_ptr<const LocalContactsSnapshot> snapshot;
    quint64 generation = 0;
    bool readable = false;
    bool wanted = true;  // false once access is withdrawn
    // Tells the main thread that a read finished; cleared when the provider goes.
    std::function<void()> notify;

    ~State() {
        if (loop) g_main_loop_unref(loop);
        if (context) g_main_context_unref(context);
    }
};

namespace {

using State = EdsContactsProvider::State;

void scheduleRead(State* state);

void forgetBooks(State* state) {
    for (State::Book& book : state->books) {
        if (book.view) {
            g_signal_handlers_disconnect_matched(book.view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                                 state);
            GError* error = nullptr;
            e_book_client_view_stop(book.view, &error);
            g_clear_error(&error);
            g_object_unref(book.view);
        }
        if (book.client) g_object_unref(book.client);
    }
    state->books.clear();
}

void onChange(gpointer /*view*/, gpointer /*objects*/, gpointer data) {
    scheduleRead(static_cast<State*>(data));
}

void onSourcesChanged(ESourceRegistry* /*registry*/, ESource* /*source*/, gpointer data) {
    scheduleRead(static_cast<State*>(data));
}

// Connects the books not yet open, watching each through a view.
void openBooks(State* state, GList* sources) {
    QSet<QString> current;
    for (GList* item = sources; item; item = item->next) {
        ESource* source = E_SOURCE(item->data);
        const QString uid = QString::fromUtf8(e_source_get_uid(source));
        current.insert(uid);
        if (state->books.contains(uid)) continue;
        GError* error = nullptr;
        EClient* client = e_book_client_connect_sync(source, kConnectSeconds, nullptr, &error);
        if (!client) {
            qCInfo(lc) << "Address book could not be opened:" << (error ? error->code : -1);
            g_clear_error(&error);
            continue;
        }
        State::Book book;
        book.client = E_BOOK_CLIENT(client);
        EBookQuery* query = e_book_query_any_field_contains("");
        gchar* sexp = e_book_query_to_string(query);
        e_book_query_unref(query);
        if (e_book_client_get_view_sync(book.client, sexp, &book.view, nullptr, &error)) {
            // Only the notifications are wanted, not the cards already there:
            // the cards are read whole after each change.
            GSList uidField{const_cast<gchar*>(e_contact_field_name(E_CONTACT_UID)), nullptr};
            e_book_client_view_set_fields_of_interest(book.view, &uidField, nullptr);
            e_book_client_view_set_flags(book.view, E_BOOK_CLIENT_VIEW_FLAGS_NONE, &error);
            g_clear_error(&error);
            g_signal_connect(book.view, "objects-added", G_CALLBACK(onChange), state);
            g_signal_connect(book.view, "objects-modified", G_CALLBACK(onChange), state);
            g_signal_connect(book.view, "objects-removed", G_CALLBACK(onChange), state);
            e_book_client_view_start(book.view, &error);
        }
        g_clear_error(&error);
        g_free(sexp);
        state->books.insert(uid, book);
    }
    // Books gone from the registry, or disabled.
    for (auto it = state->books.begin(); it != state->books.end();) {
        if (current.contains(it.key())) {
            ++it;
            continue;
        }
        if (it->view) {
            g_signal_handlers_disconnect_matched(it->view, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr,
                                                 state);
            g_object_unref(it->view);
        }
        g_object_unref(it->client);
        it = state->books.erase(it);
    }
}

void publish(State* state, std::shared_ptr<const LocalContactsSnapshot> snapshot, bool readable) {
    const std::lock_guard lock(state->mutex);
    if (!state->wanted) return;
    state->snapshot = std::move(snapshot);
    state->readable = readable;
    ++state->generation;
    if (state->notify) state->notify();
}

void readAll(State* state) {
    if (!state->registry) {
        GError* error = nullptr;
        state->registry = e_source_registry_new_sync(nullptr, &error);
        if (!state->registry) {
            qCInfo(lc) << "Desktop address books unavailable:" << (error ? error->code : -1);
            g_clear_error(&error);
            publish(state, nullptr, false);
            return;
        }
        for (const char* signal : {"source-added", "source-removed", "source-enabled", "source-disabled"})
            state->registrySignals << g_signal_connect(state->registry, signal, G_CALLBACK(onSourcesChanged),
                                                       state);
    }
    GList* sources = e_source_registry_list_enabled(state->registry, E_SOURCE_EXTENSION_ADDRESS_BOOK);
    openBooks(state, sources);
    g_list_free_full(sources, g_object_unref);

    VCardReader reader(VCardFolderProvider::kMaximumCards);
    qsizetype oversized = 0;
    bool anyRead = false;
    EBookQuery* query = e_book_query_any_field_contains("");
    gchar* sexp = e_book_query_to_string(query);
    e_book_query_unref(query);
    for (auto it = state->books.cbegin(); it != state->books.cend() && !reader.reachedLimit(); ++it) {
        GSList* contacts = nullptr;
        GError* error = nullptr;
        if (!e_book_client_get_contacts_sync(it->client, sexp, &contacts, nullptr, &error)) {
            qCInfo(lc) << "Address book could not be read:" << (error ? error->code : -1);
            g_clear_error(&error);
            continue;
        }
        anyRead = true;
        for (GSList* item = contacts; item && !reader.reachedLimit(); item = item->next) {
            const QByteArray text = cardText(E_CONTACT(item->data));
            if (text.size() > VCardFolderProvider::kMaximumFileBytes) {
                ++oversized;
                continue;
            }
            reader.read(text, it.key());
        }
        g_slist_free_full(contacts, g_object_unref);
    }
    g_free(sexp);
    if (oversized > 0) qCWarning(lc) << "Address book entries over the size limit, skipped:" << oversized;
    if (reader.reachedLimit())
        qCWarning(lc) << "Address books hold more cards than the limit of"
                      << VCardFolderProvider::kMaximumCards;
    if (reader.skippedCards() > 0)
        qCInfo(lc) << "Malformed address book entries skipped:" << reader.skippedCards();
    publish(state,
            anyRead ? std::make_shared<const LocalContactsSnapshot>(std::move(reader).snapshot()) : nullptr,
            anyRead);
}

gboolean readNow(gpointer data) {
    auto* state = static_cast<State*>(data);
    g_source_unref(state->pendingRead);
    state->pendingRead = nullptr;
    readAll(state);
    return G_SOURCE_REMOVE;
}

// One read for any number of changes that come together.
void scheduleRead(State* state) {
    if (state->pendingRead || state->stopping) return;
    state->pendingRead = g_idle_source_new();
    g_source_set_callback(state->pendingRead, readNow, state, nullptr);
    g_source_attach(state->pendingRead, state->context);
}

void runWorker(std::shared_ptr<State> state) {
    g_main_context_push_thread_default(state->context);
    scheduleRead(state.get());
    g_main_loop_run(state->loop);
    state->stopping = true;
    if (state->pendingRead) {
        g_source_destroy(state->pendingRead);
        g_source_unref(state->pendingRead);
        state->pendingRead = nullptr;
    }
    forgetBooks(state.get());
    if (state->registry) {
        for (const gulong id : state->registrySignals) g_signal_handler_disconnect(state->registry, id);
        g_object_unref(state->registry);
        state->registry = nullptr;
    }
    // Let the disposed objects' last idle callbacks run.
    while (g_main_context_iteration(state->context, FALSE)) {
    }
    g_main_context_pop_thread_default(state->context);
}

gboolean quitLoop(gpointer data) {
    g_main_loop_quit(static_cast<GMainLoop*>(data));
    return G_SOURCE_REMOVE;
}

gboolean readSoon(gpointer data) {
    scheduleRead(static_cast<State*>(data));
    return G_SOURCE_REMOVE;
}

}  // namespace

EdsContactsProvider::EdsContactsProvider(std::shared_ptr<UserDefaults> settings,
                                         std::function<QCoro::Task<bool>()> askUser, QObject* parent)
    : ConsentedLocalContactsProvider(std::move(settings), std::move(askUser), parent),
      m_state(std::make_shared<State>()) {
    if (recordedAnswer() == true) start();
}

EdsContactsProvider::~EdsContactsProvider() {
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->notify = nullptr;
    }
    stop();
}

void EdsContactsProvider::start() {
    if (m_state->started) return;
    m_state->started = true;
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->wanted = true;
        m_state->notify = [this] {
            // Runs on the worker, under the state's lock: `this` lives while notify is set.
            QMetaObject::invokeMethod(
                this, [this] { readFinished(); }, Qt::QueuedConnection);
        };
    }
    m_state->context = g_main_context_new();
    m_state->loop = g_main_loop_new(m_state->context, FALSE);
    // The worker keeps the state; the main thread never waits for it.
    std::thread(runWorker, m_state).detach();
}

void EdsContactsProvider::stop() {
    if (!m_state->started) return;
    m_state->started = false;
    g_main_context_invoke(m_state->context, quitLoop, m_state->loop);
    // A later start gets a state of its own; the old worker ends with this one.
    auto fresh = std::make_shared<State>();
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->notify = nullptr;
        m_state->wanted = false;
        fresh->generation = m_state->generation;
    }
    m_state = std::move(fresh);
}

void EdsContactsProvider::readFinished() {
    bool readable = false;
    {
        const std::lock_guard lock(m_state->mutex);
        readable = m_state->readable;
    }
    if (readable != m_lastReadable) {
        m_lastReadable = readable;
        Q_EMIT statusChanged();
    }
    Q_EMIT contactsChanged();
}

LocalContactsStatus EdsContactsProvider::status() const {
    bool readable = false;
    {
        const std::lock_guard lock(m_state->mutex);
        readable = m_state->readable;
    }
    return localContactsStatus(recordedAnswer(), readable);
}

void EdsContactsProvider::accessChanged() {
    const bool granted = recordedAnswer() == true;
    if (granted) {
        start();
    } else if (m_state->started) {
        const bool hadContacts = snapshot() != nullptr;
        stop();
        m_lastReadable = false;
        if (hadContacts) Q_EMIT contactsChanged();
    }
    Q_EMIT statusChanged();
}

std::shared_ptr<const LocalContactsSnapshot> EdsContactsProvider::snapshot() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->snapshot;
}

void EdsContactsProvider::reload() {
    if (m_state->started) g_main_context_invoke(m_state->context, readSoon, m_state.get());
}

quint64 EdsContactsProvider::generation() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->generation;
}

}  // namespace orvu
