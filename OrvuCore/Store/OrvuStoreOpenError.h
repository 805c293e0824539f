#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>
#include <optional>

namespace orvu {

// Why the store could not be opened: the class of failure, the domain and code
// of the failure that decided it, the step that failed, and, when the in-place
// attempt was made and failed too, that attempt's domain and code.
class OrvuStoreOpenError : public std::exception {
public:
    // `damaged`: the store file is damaged (a malformed page, or not a database
    // at all); the factory left it and its snapshots as they were. Damage met
    // only by the in-place attempt gives this kind too, with the staged
    // attempt's own failure in the domain, code and stage.
    // `corruptionOrUnknown`: any other failure that no rule classifies.
    // `newer`: the store records a schema version this build does not know (a
    // later release wrote it); it was refused before anything touched it.
    enum class Kind { permissionDenied, diskFull, busy, migration, corruptionOrUnknown, damaged, newer };
    enum class Stage {
        snapshot,  // taking the pre-migration snapshot failed; the store was not opened
        migrate,   // opening with the migration plan failed
        open,      // the store opened but reading from it failed
    };

    static QString rawValue(Kind kind);
    static QString rawValue(Stage stage);

    OrvuStoreOpenError(Kind kind, QString domain, qint64 code, Stage stage,
                       std::optional<QString> fallbackDomain = std::nullopt,
                       std::optional<qint64> fallbackCode = std::nullopt);

    Kind kind() const { return m_kind; }
    const QString& domain() const { return m_domain; }
    qint64 code() const { return m_code; }
    Stage stage() const { return m_stage; }
    const std::optional<QString>& fallbackDomain() const { return m_fallbackDomain; }
    const std::optional<qint64>& fallbackCode() const { return m_fallbackCode; }

    // "Orvu could not open its calendar data (<kind>). Please try
    // again." Fixed, untranslated text naming only the kind; for `newer` the
    // advice is to update Orvu instead (see kNewerStoreDescription).
    QString errorDescription() const;
    static constexpr const char* kNewerStoreDescription =
        "Orvu could not open its calendar data (newer): a newer version of Orvu "
        "wrote it. Please update Orvu to open it.";
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_domain;
    qint64 m_code;
    Stage m_stage;
    std::optional<QString> m_fallbackDomain;
    std::optional<qint64> m_fallbackCode;
    QByteArray m_what;
};

}  // namespace orvu
