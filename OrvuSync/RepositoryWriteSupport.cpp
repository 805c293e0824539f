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

// A sentence naming the service ("%1") the failed call went to.
QString serviceText(const char* english, const QString& service) {
    return localized("OrvuSync", QString::fromUtf8(english)).arg(service);
}

QString networkSentence(qint64 urlCode, const QString& service) {
    if (urlCode == -1001) return serviceText("%1 didn't answer in time. Try again in a moment.", service);
    return serviceText("Orvu couldn't reach %1. Check your internet connection and try again.", service);
}

QString apiSentence(qint64 status, const QString& service) {
    // Status 0: the client's own check stopped the call before it left.
    if (status == 0)
        return serviceText("Orvu couldn't send this change to %1. Try again after the next sync.", service);
    if (status == 401)
        return serviceText("%1 asked for your account's sign-in again. Sign in and try again.", service);
    if (status == 403)
        return serviceText("%1 refused the change: your account may not have permission for it.", service);
    if (status == 404 || status == 410)
        return serviceText("%1 couldn't find it. It may have been deleted elsewhere.", service);
    if (status == 409 || status == 412)
        return userText("It was changed elsewhere meanwhile. Try again after the next sync.");
    if (status == 429)
        return serviceText("%1 is getting too many requests. Try again in a few minutes.", service);
    if (status >= 500) return serviceText("%1 is having trouble right now. Try again later.", service);
    return serviceText("%1 didn't accept the change.", service);
}

QString appErrorSentence(const AppError& error, const QString& service) {
    switch (error.kind()) {
        case AppError::Case::network:
            return networkSentence(error.networkFailure().code, service);
        case AppError::Case::api:
            // A call refused before it left names its endpoint and reason, for the log alone.
            if (error.isRefusal())
                return userText(
                    "Orvu didn't send it, as the server set for Google may not receive this "
                    "account's sign-in.");
            return apiSentence(error.statusCode(), service);
        case AppError::Case::authentication:
            return serviceText("%1 asked for your account's sign-in again. Sign in and try again.", service);
        case AppError::Case::parsing:
            return serviceText("%1's answer couldn't be read. Try again later.", service);
        case AppError::Case::sync:
        case AppError::Case::unknown:
            if (const std::exception_ptr inner = error.wrapped()) {
                try {
                    std::rethrow_exception(inner);
                } catch (const AppError& wrapped) {
                    return appErrorSentence(wrapped, service);
                } catch (...) {
                }
            }
            break;
    }
    return userText("Something went wrong. Try again.");
}

QString sentence(const std::exception_ptr& error, const QString& service) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appErrorSentence(appError, service);
    } catch (const HttpTransportError& transportError) {
        return networkSentence(AppError::network(transportError).networkFailure().code, service);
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
