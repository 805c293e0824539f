#include "orvu_Calendar/Contacts/Local/VCardFolderProvider.h"

#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QLoggingCategory>
#include <QtCore/QPointer>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsAccess.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsFolderRead.h"

namespace orvu {

namespace {

const QLoggingCategory& lc() {
    return log::category("LocalContacts");
}

// One worker for every folder's reads. It outlives the providers: a read
// still running when its provider goes ends on it, and the provider's state
// is let go in that read's resumption, which must not end its own queue.
SerialQueue& readQueue() {
    static SerialQueue queue(QStringLiteral("vcard-folder"));
    return queue;
}

}  // namespace

struct VCardFolderProvider::State {
    QString folder;
    QFileSystemWatcher* watcher = nullptr;
    bool reading = false;
    bool readAgain = false;
    LocalContactsStatus lastStatus = LocalContactsStatus::notDetermined;  // as last signalled

    mutable std::mutex mutex;
    std::shared_ptr<const LocalContactsSnapshot> snapshot;
    quint64 generation = 0;
};

VCardFolderProvider::VCardFolderProvider(QString folder, std::shared_ptr<UserDefaults> settings,
                                         std::function<QCoro::Task<bool>()> askUser, QObject* parent)
    : ConsentedLocalContactsProvider(std::move(settings), std::move(askUser), parent),
      m_state(std::make_shared<State>()) {
    m_state->folder = std::move(folder);
    m_state->watcher = new QFileSystemWatcher(this);
    connect(m_state->watcher, &QFileSystemWatcher::directoryChanged, this, [this] { reload(); });
    connect(m_state->watcher, &QFileSystemWatcher::fileChanged, this, [this] { reload(); });
    m_state->lastStatus = status();
    if (m_state->lastStatus == LocalContactsStatus::authorized) reload();
}

VCardFolderProvider::~VCardFolderProvider() = default;

LocalContactsStatus VCardFolderProvider::status() const {
    const QFileInfo folder(m_state->folder);
    return localContactsStatus(recordedAnswer(), folder.isDir() && folder.isReadable());
}

std::shared_ptr<const LocalContactsSnapshot> VCardFolderProvider::snapshot() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->snapshot;
}

QString VCardFolderProvider::folder() const {
    return m_state->folder;
}

quint64 VCardFolderProvider::generation() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->generation;
}

bool VCardFolderProvider::isReading() const {
    return m_state->reading;
}

void VCardFolderProvider::accessChanged() {
    if (status() == LocalContactsStatus::authorized) {
        reload();
    } else {
        // Withdrawn: forget what was read, watch nothing.
        bool hadContacts = false;
        {
            const std::lock_guard lock(m_state->mutex);
            hadContacts = m_state->snapshot != nullptr;
            m_state->snapshot.reset();
            if (hadContacts) ++m_state->generation;
        }
        const QStringList watched = m_state->watcher->files() + m_state->watcher->directories();
        if (!watched.isEmpty()) m_state->watcher->removePaths(watched);
        if (hadContacts) Q_EMIT contactsChanged();
    }
    Q_EMIT statusChanged();
}

void VCardFolderProvider::reload() {
    if (m_state->reading) {
        m_state->readAgain = true;
        return;
    }
    if (status() == LocalContactsStatus::denied || status() == LocalContactsStatus::notDetermined) return;
    m_state->reading = true;
    readLoop(QPointer<VCardFolderProvider>(this), m_state);
}

QCoro::Task<void> VCardFolderProvider::readLoop(QPointer<VCardFolderProvider> self,
                                                std::shared_ptr<State> state) {
    do {
        state->readAgain = false;
        // A named job: the compiler mishandles a capturing lambda temporary
        // inside a co_await expression.
        auto job = [folder = state->folder] {
            return readVCardFolder(folder, kMaximumFileBytes, kMaximumCards);
        };
        VCardFolderRead read = co_await readQueue().run(std::move(job));
        if (!self) co_return;
        if (read.oversizedFiles > 0)
            qCWarning(lc) << "vCard files over the size limit, read in part:" << read.oversizedFiles;
        if (read.reachedCardLimit)
            qCWarning(lc) << "vCard folder holds more cards than the limit of" << kMaximumCards;
        if (read.skippedCards > 0) qCInfo(lc) << "Malformed vCards skipped:" << read.skippedCards;
        const LocalContactsStatus before = self->status();
        // A read that raced a withdrawal of access is dropped.
        if (before != LocalContactsStatus::authorized && before != LocalContactsStatus::restricted) break;
        {
            const std::lock_guard lock(state->mutex);
            state->snapshot = std::move(read.snapshot);
            ++state->generation;
        }
        QFileSystemWatcher& watcher = *state->watcher;
        const QStringList watched = watcher.files() + watcher.directories();
        if (!watched.isEmpty()) watcher.removePaths(watched);
        if (!read.watchedPaths.isEmpty()) watcher.addPaths(read.watchedPaths);
        qCDebug(lc) << "vCard folder read:" << read.files << "files";
        Q_EMIT self->contactsChanged();
        // The folder may have gone or come back.
        if (self && self->status() != state->lastStatus) {
            state->lastStatus = self->status();
            Q_EMIT self->statusChanged();
        }
    } while (state->readAgain);
    state->reading = false;
}

}  // namespace orvu
