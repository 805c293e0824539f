#pragma once

// The store the export and search-index benchmarks read: one visible
// calendar "Work" of ada@example.com and `count` hour-long events "Meeting N"
// (every seventh in "Room N % 40") spread evenly over 800 days around kNow,
// in a temp dir, checkpointed so every run reads the same file. Made once per
// process, for the first count asked.

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <unistd.h>

#include <QtCore/QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu::bench {

inline const Date kExportNow = Date::fromUnixSeconds(1'772'445'600);  // 2026-03-02 10:00 UTC
inline constexpr double kExportSpreadSeconds = 800 * 86'400.0;

inline GregorianCalendar warsawCalendar() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_US"));
}

struct ExportEventsStore {
    QTemporaryDir dir;
    QString path;
};

inline const ExportEventsStore& exportEventsStore(int count) {
    static std::unique_ptr<ExportEventsStore> made;
    if (made) return *made;
    made = std::make_unique<ExportEventsStore>();
    made->path = made->dir.filePath(QStringLiteral("default.store"));
    auto container = OrvuModelContainerFactory::makePersistentContainer(made->path, kExportNow);
    auto context = container->makeContext();
    context->insert(std::make_shared<Calendar>(QStringLiteral("cal__ada@example.com"), QStringLiteral("cal"),
                                               QStringLiteral("Work"), QStringLiteral("#336699"), true, true,
                                               QStringLiteral("owner"), 0,
                                               QStringLiteral("ada@example.com")));
    for (int i = 0; i < count; ++i) {
        Event::Init init;
        init.id = QStringLiteral("cal__e%1").arg(i);
        init.googleEventID = QStringLiteral("e%1").arg(i);
        init.calendarID = QStringLiteral("cal");
        init.title = QStringLiteral("Meeting %1").arg(i);
        init.startDate =
            kExportNow.addingSeconds(-kExportSpreadSeconds / 2 + kExportSpreadSeconds * i / count);
        init.endDate = init.startDate.addingSeconds(3600);
        if (i % 7 == 0) init.location = QStringLiteral("Room %1").arg(i % 40);
        context->insert(std::make_shared<Event>(init));
    }
    context->save();
    SQLite::Database db(made->path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec("PRAGMA wal_checkpoint(TRUNCATE);");
    return *made;
}

// Replaces `name` in `dir` with `bytes` through a temporary file, flushed
// before the rename, the folder flushed after.
inline bool writeAtomically(const std::string& dir, const std::string& name, const std::string& bytes) {
    const std::string target = dir + "/" + name;
    const std::string temporary = target + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) return false;
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace orvu::bench
