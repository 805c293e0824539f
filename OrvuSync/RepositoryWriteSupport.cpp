#include "OrvuSync/RepositoryWriteSupport.h"

#include <algorithm>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuCore/Preferences/LogSummary.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/PersistenceError.h"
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

namespace {

QString userText(const char* english) {
    return localized("OrvuSync", QString::fromUtf8(english));
}

QString sentence(const std::exception_ptr& error, const QString& service) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        // A sync error thrown on the way names this program's own step.
        if (appError.kind() == AppError::Case::sync) return userText("Something went wrong. Try again.");
        return appError.userSentence(service);
    } catch (const HttpTransportError& transportError) {
        return AppError::network(transportError).userSentence(service);
    } catch (const PersistenceError&) {
        return userText("Orvu couldn't save the change on this computer.");
    } catch (...) {
        return userText("Something went wrong. Try again.");
    }
}

// The codes behind a failure: never its message, which may hold what the
// user wrote or Google answered.
QString details(const std::exception_ptr& error) {
    QString text = logSummary(error);
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        if (appError.kind() == AppError::Case::api && !appError.isRefusal())
            text += QStringLiteral(" status ") + QString::number(appError.statusCode());
        if (appError.kind() == AppError::Case::network)
            text += QStringLiteral(" code ") + QString::number(appError.networkFailure().code);
    } catch (const PersistenceError& storeError) {
        text += QStringLiteral(" ") + storeError.domain() + QStringLiteral(" code ") +
                QString::number(storeError.code());
    } catch (...) {
    }
    return text;
}

}  // namespace

QString description(std::exception_ptr error, const QString& service) {
    if (!error) return userText("Something went wrong. Try again.");
    qCWarning(log()).noquote() << "Write failed:" << details(error);
    return sentence(error, service);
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
