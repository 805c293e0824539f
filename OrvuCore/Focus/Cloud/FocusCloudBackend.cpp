#include "OrvuCore/Focus/Cloud/FocusCloudBackend.h"

namespace orvu {

FocusCloudCode::Class FocusCloudCode::classify(int code) {
    switch (code) {
        case networkUnavailable:
        case networkFailure:
        case serviceUnavailable:
        case requestRateLimited:
        case notAuthenticated:
        case operationCancelled:
        case zoneBusy:
        case quotaExceeded:
        case accountTemporarilyUnavailable:
            return Class::transient;
        case serverRecordChanged:
            return Class::conflict;
        case zoneNotFound:
            return Class::missingZone;
        case unknownItem:
            return Class::missingRecord;
        default:
            return Class::other;
    }
}

QCoro::Task<FocusCloudBackend::Account> NoAccountBackend::account() {
    co_return Account{AccountStatus::noAccount, QString()};
}

QCoro::Task<FocusCloudBackend::Fetched> NoAccountBackend::fetchChanges(QByteArray) {
    Fetched fetched;
    fetched.failure = FocusCloudCode::notAuthenticated;
    co_return fetched;
}

QCoro::Task<std::optional<int>> NoAccountBackend::saveZone() {
    co_return FocusCloudCode::notAuthenticated;
}

QCoro::Task<FocusCloudBackend::Sent> NoAccountBackend::send(QList<CloudRecord>, QStringList) {
    Sent sent;
    sent.failure = FocusCloudCode::notAuthenticated;
    co_return sent;
}

QCoro::Task<FocusCloudBackend::Sent> NoAccountBackend::overwrite(CloudRecord) {
    Sent sent;
    sent.failure = FocusCloudCode::notAuthenticated;
    co_return sent;
}

}  // namespace orvu
