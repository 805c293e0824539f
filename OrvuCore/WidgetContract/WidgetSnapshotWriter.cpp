#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <cerrno>
#include <cstring>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

constexpr mode_t kFolderMode = 0700;

void logFailure(const char* label, const QString& reason) {
    qCWarning(log::category("WidgetExport")).noquote()
        << QStringLiteral("%1 export failed: %2").arg(QLatin1String(label), log::privateValue(reason));
}

}  // namespace

bool writeSnapshotFile(const QString& directory, const char* fileName, const char* label,
                       const std::function<QByteArray()>& encode) {
    QString reason;
    if (!XdgPaths::ensureDirectory(directory, &reason)) {
        logFailure(label, reason);
        return false;
    }
    // The readers follow no link to the shared folder, so neither does the
    // writer: a link is refused, and the folder is narrowed through the
    // descriptor of the folder itself, never the link's target.
    const int folder =
        ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0 || ::fchmod(folder, kFolderMode) != 0) {
        const int failure = errno;
        if (folder >= 0) ::close(folder);
        logFailure(label, QStringLiteral("cannot make the folder private: ") +
                              QString::fromLocal8Bit(strerror(failure)));
        return false;
    }
    ::close(folder);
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
