/*
 * Keeps the facts of a failed open and turns the kind into fixed text once, in the constructor.
 * Domains, codes and the stage never enter that text, so a log that needs them must read the
 * accessors.
 */
#include "OrvuCore/Store/OrvuStoreOpenError.h"

namespace orvu {

QString OrvuStoreOpenError::rawValue(Kind kind) {
    switch (kind) {
        case Kind::permissionDenied:
            return QStringLiteral("permissionDenied");
        case Kind::diskFull:
            return QStringLiteral("diskFull");
        case Kind::busy:
            return QStringLiteral("busy");
        case Kind::migration:
            return QStringLiteral("migration");
        case Kind::corruptionOrUnknown:
            return QStringLiteral("corruptionOrUnknown");
        case Kind::damaged:
            return QStringLiteral("damaged");
        case Kind::newer:
            return QStringLiteral("newer");
    }
    // Reached only by a value outside the enumerators, since the switch returns for each of them.
    return QStringLiteral("corruptionOrUnknown");
}

QString OrvuStoreOpenError::rawValue(Stage stage) {
    switch (stage) {
        case Stage::snapshot:
            return QStringLiteral("snapshot");
        case Stage::migrate:
            return QStringLiteral("migrate");
        case Stage::open:
            return QStringLiteral("open");
    }
    return QStringLiteral("open");
}

OrvuStoreOpenError::OrvuStoreOpenError(Kind kind, QString domain, qint64 code, Stage stage,
                                       std::optional<QString> fallbackDomain,
                                       std::optional<qint64> fallbackCode)
    : m_kind(kind),
      m_domain(std::move(domain)),
      m_code(code),
      m_stage(stage),
      m_fallbackDomain(std::move(fallbackDomain)),
      m_fallbackCode(fallbackCode) {
    // Runs after the initialisers because the text reads m_kind. Storing the bytes lets what()
    // return a pointer that stays valid as long as this object is unchanged.
    m_what = errorDescription().toUtf8();
}

QString OrvuStoreOpenError::errorDescription() const {
    // For Kind::busy the text below reads "... calendar data (busy). Please try again."
    if (m_kind == Kind::newer) return QString::fromLatin1(kNewerStoreDescription);
    return QStringLiteral("Orvu could not open its calendar data (") + rawValue(m_kind) +
           QStringLiteral("). Please try again.");
}

}  // namespace orvu
