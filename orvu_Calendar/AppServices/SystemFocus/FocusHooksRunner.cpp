#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"

#include <signal.h>
#include <sys/stat.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "OrvuFoundation/Files/XdgPaths.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(logCategory, "app.quillet.orvu.FocusHooksRunner")

bool isFocusHook(const QString& name) {
    return name == QLatin1String(FocusHooksRunner::kFocusOnHook) ||
           name == QLatin1String(FocusHooksRunner::kFocusOffHook);
}

bool isSafe(const struct stat& status, uid_t userId) {
    return status.st_uid == userId && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// `missing`, `denied` or `failed` when the folder itself stops a run; `ok` when it may hold hooks.
SystemFocusRunResult checkFolder(const QString& folder, uid_t userId) {
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return errno == ENOENT ? SystemFocusRunResult::missing : SystemFocusRunResult::failed;
    if (!S_ISDIR(status.st_mode) || !isSafe(status, userId)) return SystemFocusRunResult::denied;
    return SystemFocusRunResult::ok;
}

// The checks before a run; `ok` with the file to start in `program`.
SystemFocusRunResult checkHook(const QString& folder, const QString& name, uid_t userId,
                               QByteArray* program) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return SystemFocusRunResult::missing;
    if (const auto folderResult = checkFolder(folder, userId); folderResult != SystemFocusRunResult::ok)
        return folderResult;
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0)
        return errno == ENOENT ? SystemFocusRunResult::missing : SystemFocusRunResult::failed;
    char resolved[PATH_MAX];
    struct stat target {};
    if (::realpath(path.constData(), resolved) == nullptr || ::stat(resolved, &target) != 0)
        return S_ISLNK(link.st_mode) ? SystemFocusRunResult::denied : SystemFocusRunResult::failed;
    if (!S_ISREG(target.st_mode) || !isSafe(target, userId) || (target.st_mode & S_IXUSR) == 0)
        return SystemFocusRunResult::denied;
    *program = resolved;
    return SystemFocusRunResult::ok;
}

void killGroup(QProcess& process) {
    const qint64 pid = process.processId();
    if (pid > 0) ::kill(static_cast<pid_t>(-pid), SIGKILL);
    process.kill();
    process.waitForFinished(1000);
}

}  // namespace

// A blocking run's hand-over between the worker and the waiting thread.
struct FocusHooksRunner::Blocking {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool abandoned = false;  // the caller stopped waiting before the run started
    SystemFocusRunResult result = SystemFocusRunResult::failed;
};

FocusHooksRunner::FocusHooksRunner() : FocusHooksRunner(Environment{}) {}

FocusHooksRunner::FocusHooksRunner(Environment environment)
    : m_folder(environment.hooksFolder.isEmpty() ? XdgPaths::orvuConfigDir() + QStringLiteral("/hooks")
                                                 : environment.hooksFolder),
      m_runTimeout(environment.runTimeout),
      m_userId(environment.userId),
      m_queue(QStringLiteral("orvu.focus-hooks")) {
    QString error;
    if (!XdgPaths::ensureDirectory(m_folder, &error))
        qCWarning(logCategory) << "The Focus hooks folder cannot be made:" << error;
}

FocusHooksRunner::~FocusHooksRunner() = default;

SystemFocusRunResult FocusHooksRunner::runHook(const QString& folder, const QString& name, uid_t userId,
                                               std::chrono::steady_clock::time_point deadline) {
    QByteArray program;
    const SystemFocusRunResult checked = checkHook(folder, name, userId, &program);
    if (checked != SystemFocusRunResult::ok) {
        if (checked == SystemFocusRunResult::denied)
            qCWarning(logCategory) << "Not running the Focus hook" << name
                                   << ": it or its folder is writable by others or not the user's";
        return checked;
    }

    QProcess process;
    process.setProgram(QFile::decodeName(program));
    process.setArguments({});
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    const auto remaining = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        return static_cast<int>(std::max<qint64>(left.count(), 0));
    };
    if (!process.waitForStarted(std::max(remaining(), 1))) {
        qCWarning(logCategory) << "The Focus hook" << name << "did not start:" << process.errorString();
        if (process.state() != QProcess::NotRunning) killGroup(process);
        return SystemFocusRunResult::failed;
    }
    if (!process.waitForFinished(std::max(remaining(), 1))) {
        qCWarning(logCategory) << "The Focus hook" << name << "ran out of time and was stopped";
        killGroup(process);
        return SystemFocusRunResult::failed;
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        qCWarning(logCategory) << "The Focus hook" << name << "crashed";
        return SystemFocusRunResult::failed;
    }
    if (process.exitCode() != 0) {
        qCWarning(logCategory) << "The Focus hook" << name << "ended with status" << process.exitCode();
        return SystemFocusRunResult::failed;
    }
    return SystemFocusRunResult::ok;
}

QCoro::Task<SystemFocusRunResult> FocusHooksRunner::run(QString name) {
    return m_queue.run(
        [folder = m_folder, name = std::move(name), userId = m_userId, timeout = m_runTimeout] {
            return runHook(folder, name, userId, std::chrono::steady_clock::now() + timeout);
        });
}

SystemFocusRunResult FocusHooksRunner::runBlocking(const QString& name, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + std::max(timeout, std::chrono::milliseconds(0));
    auto blocking = std::make_shared<Blocking>();
    m_queue.post([blocking, folder = m_folder, name, userId = m_userId, runTimeout = m_runTimeout, deadline] {
        {
            std::lock_guard lock(blocking->mutex);
            if (blocking->abandoned) return;
        }
        const auto result =
            runHook(folder, name, userId, std::min(deadline, std::chrono::steady_clock::now() + runTimeout));
        std::lock_guard lock(blocking->mutex);
        blocking->result = result;
        blocking->done = true;
        blocking->ended.notify_all();
    });
    std::unique_lock lock(blocking->mutex);
    if (!blocking->ended.wait_until(lock, deadline, [&] { return blocking->done; })) {
        blocking->abandoned = true;
        return SystemFocusRunResult::failed;
    }
    return blocking->result;
}

QCoro::Task<SystemFocusShortcutList> FocusHooksRunner::installedShortcuts() {
    return m_queue.run([folder = m_folder, userId = m_userId] {
        switch (checkFolder(folder, userId)) {
            case SystemFocusRunResult::ok:
                break;
            case SystemFocusRunResult::missing:
                return SystemFocusShortcutList::ofNames({});
            case SystemFocusRunResult::denied:
                return SystemFocusShortcutList::deniedList();
            case SystemFocusRunResult::failed:
                return SystemFocusShortcutList::failedList();
        }
        QStringList names;
        const QStringList entries = QDir(folder).entryList(
            QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& entry : entries) {
            QByteArray program;
            const SystemFocusRunResult checked = checkHook(folder, entry, userId, &program);
            if (checked == SystemFocusRunResult::ok)
                names.append(entry);
            else if (checked == SystemFocusRunResult::denied && isFocusHook(entry))
                return SystemFocusShortcutList::deniedList();
        }
        return SystemFocusShortcutList::ofNames(names);
    });
}

void FocusHooksRunner::drain() {
    m_queue.drain();
}

}  // namespace orvu
