#pragma once

#include <QtCore/QString>
#include <exception>

namespace orvu {

// Why a data-maintenance operation of the sync manager refused to start. It
// is thrown before the operation changes anything; the settings show its
// description. Compared by case.
class DataMaintenanceSyncError : public std::exception {
public:
    enum class Case { operationInProgress, notConfigured, noAccounts, offline };

    explicit DataMaintenanceSyncError(Case kind);

    Case kind() const { return m_case; }
    // The user-facing text, looked up in the translations.
    QString errorDescription() const;
    // The English text of a case.
    static const char* englishText(Case kind);
    const char* what() const noexcept override { return englishText(m_case); }

    bool operator==(const DataMaintenanceSyncError& other) const { return m_case == other.m_case; }

private:
    Case m_case;
};

}  // namespace orvu
