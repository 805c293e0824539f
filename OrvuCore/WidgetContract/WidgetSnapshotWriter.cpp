#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/PrivateFolder.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

void logFailure(const char* label, const QString& reason) {
    qCWarning(log::category("WidgetExport")).noquote()
        << QStringLiteral("%1 export failed: %2").arg(QLatin1String(label), log::privateValue(reason));
}

}  // namespace

bool writeSnapshotFile(const QString& directory, const char* fileName, const char* label,
                       const std::function<QByteArray()>& encode) {
    // The readers follow no link to the shared folder, so neither does the
    // writer: a link is refused and the folder itself narrowed.
    QString reason;
    if (!PrivateFolder::prepare(directory, &reason)) {
        logFailure(label, reason);
        return false;
    }
    try {
        AtomicFile::write(directory + u'/' + QLatin1String(fileName), encode(), AtomicFile::kPrivateMode);
        return true;
    } catch (const json::EncodeError& error) {
        logFailure(label, error.reason());
    } catch (const AtomicFileError& error) {
        logFailure(label, error.reason());
    }
    return false;
}

}  // namespace orvu
