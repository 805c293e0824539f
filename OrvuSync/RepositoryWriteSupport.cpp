#include "OrvuSync/RepositoryWriteSupport.h"

#include <algorithm>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/GoogleEventDateReaders.h"
#include "OrvuSync/GoogleEventFieldMapping.h"
#include "OrvuSync/PendingChangeQueue.h"

namespace orvu::writes {

bool isUnansweredFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::network;
    } catch (const HttpTransportError&) {
        return true;
    } catch (...) {
        return false;
    }
}

bool isSendingAccount(const QString& account, const AccountProvider* provider) {
    if (account.isEmpty()) return false;
    if (!provider) return true;
    const QStringList connected = provider->accounts();
    return std::any_of(connected.begin(), connected.end(), [&account](const QString& address) {
        return address.trimmed().compare(account, Qt::CaseInsensitive) == 0;
    });
}

const QLoggingCategory& log() {
    return orvu::log::category("CalendarRepository.CRUD");
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString description(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        // A call refused before it left names its endpoint and reason, for the log alone.
        if (appError.isRefusal())
            return QStringLiteral(
                "Orvu didn't send it, as the server set for Google may not receive this "
                "account's sign-in.");
        return appError.message();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

std::optional<QStringList> patchedFields(const PendingChange& change) {
    if (!change.changedFields) return std::nullopt;
    return change.changedFields->names();
}

void takeWholeGoogleAnswer(Event& event, const GoogleEvent& answer, const PendingChange& sent,
                           const Clock& clock) {
    static const ConferenceLinkPattern links;
    const GoogleEventDateReaders readers = GoogleEventDateReaders::standard(TimeZone::current());
    const SyncState state = event.syncState();
    // A conference the answer does not show (a meeting still to be made) stays.
    const std::optional<QString> link = event.conferenceLink();
    const std::optional<QString> name = event.conferenceName();
    event.setSyncState(SyncState::synced);
    applyGoogleEvent(event, answer, GoogleEventTiming::of(answer, readers, clock.now()), readers, links);
    if (sent.changedFields) sent.changedFields->applyTo(event);
    if (!event.conferenceLink() && link) event.setConferenceLink(link);
    if (!event.conferenceName() && name) event.setConferenceName(name);
    event.setSyncState(state);
}

}  // namespace orvu::writes
