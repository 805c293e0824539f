#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <utility>

#include "OrvuFoundation/Files/XdgPaths.h"

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(logCategory, "app.quillet.orvu.FocusHooksRunner")

bool isFocusHook(const QString& name) {
    return name == QLatin1String(FocusHooksRunner::kFocusOnHook) ||
           name == QLatin1String(FocusHooksRunner::kFocusOffHook);
}

// An open descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd = -1;
};

// Opens one entry of a folder as a handle on the entry itself: a symbolic
// link is opened as the link (never followed) and nothing is read or run.
Descriptor openEntry(int folder, const char* name, int flags = 0) {
    int fd;
    do {
        fd = ::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC | flags);
    } while (fd < 0 && errno == EINTR);
    return Descriptor(fd);
}

bool isSafe(const struct stat& status, uid_t userId) {
    return status.st_uid == userId && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// A folder above the hooks folder: the user's or root's, and writable by
// nobody else, or else root's with the sticky bit (as /tmp), where nobody
// else may rename or remove what the user keeps in it.
bool isSafeAbove(const struct stat& status, uid_t userId) {
    if (!S_ISDIR(status.st_mode) || (status.st_uid != userId && status.st_uid != 0)) return false;
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
    return status.st_uid == 0 && (status.st_mode & S_ISVTX) != 0;
}

SystemFocusRunResult openFailure() {
    return errno == ENOENT ? SystemFocusRunResult::missing : SystemFocusRunResult::failed;
}

// Opens the hooks folder for a run: the folder itself must be the user's
// real folder (not a link) writable by nobody else, and every folder above
// it must pass isSafeAbove(). The folders above are walked from "/" one
// handle at a time, each checked on the folder actually opened, so none can
// be swapped in between. `ok` with the folder's handle in `out`; `missing`
// without the folder.
SystemFocusRunResult openFolder(const QString& folder, uid_t userId, Descriptor* out) {
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()));
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty()) return SystemFocusRunResult::denied;  // "/" holds no hooks
    // The folders above as they really are: a link among them (a configuration
    // folder kept elsewhere) leads to the folders that are checked.
    char resolved[PATH_MAX];
    if (::realpath(slash > 0 ? path.left(slash).constData() : "/", resolved) == nullptr) return openFailure();
    Descriptor current = openEntry(AT_FDCWD, "/", O_DIRECTORY);
    struct stat status {};
    if (current.get() < 0 || ::fstat(current.get(), &status) != 0) return SystemFocusRunResult::failed;
    if (!isSafeAbove(status, userId)) return SystemFocusRunResult::denied;
    for (const QByteArray& part : QByteArray(resolved).split('/')) {
        if (part.isEmpty()) continue;
        Descriptor next = openEntry(current.get(), part.constData(), O_DIRECTORY);
        if (next.get() < 0)
            return errno == ELOOP || errno == ENOTDIR ? SystemFocusRunResult::denied : openFailure();
        if (::fstat(next.get(), &status) != 0) return SystemFocusRunResult::failed;
        if (!isSafeAbove(status, userId)) return SystemFocusRunResult::denied;
        current = std::move(next);
    }
    Descriptor hooks = openEntry(current.get(), name.constData());
    if (hooks.get() < 0) return openFailure();
    if (::fstat(hooks.get(), &status) != 0) return SystemFocusRunResult::failed;
    if (!S_ISDIR(status.st_mode) || !isSafe(status, userId)) return SystemFocusRunResult::denied;
    *out = std::move(hooks);
    return SystemFocusRunResult::ok;
}

// Opens one hook of the opened folder for a run: a regular file, the user's,
// executable by the user and writable by nobody else; a symbolic link is
// refused, never followed. `ok` with the hook's handle in `out`: the run
// starts that very file, whatever the folder holds by then.
SystemFocusRunResult openHook(int folder, const QString& name, uid_t userId, Descriptor* out) {
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return SystemFocusRunResult::missing;
    Descriptor hook = openEntry(folder, QFile::encodeName(name).constData());
    if (hook.get() < 0) return openFailure();
    struct stat status {};
    if (::fstat(hook.get(), &status) != 0) return SystemFocusRunResult::failed;
    if (!S_ISREG(status.st_mode) || !isSafe(status, userId) || (status.st_mode & S_IXUSR) == 0)
        return SystemFocusRunResult::denied;
    *out = std::move(hook);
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
      m_afterChecks(std::move(environment.afterChecks)),
      m_queue(QStringLiteral("orvu.focus-hooks")) {
    QString error;
    if (!XdgPaths::ensureDirectory(m_folder, &error))
        qCWarning(logCategory) << "The Focus hooks folder cannot be made:" << error;
}

FocusHooksRunner::~FocusHooksRunner() = default;

SystemFocusRunResult FocusHooksRunner::runHook(const QString& folder, const QString& name, uid_t userId,
                                               const std::function<void()>& afterChecks,
                                               std::chrono::steady_clock::time_point deadline) {
    Descriptor hooks;
    Descriptor hook;
    SystemFocusRunResult checked = openFolder(folder, userId, &hooks);
    if (checked == SystemFocusRunResult::ok) checked = openHook(hooks.get(), name, userId, &hook);
    if (checked != SystemFocusRunResult::ok) {
        if (checked == SystemFocusRunResult::denied)
            qCWarning(logCategory) << "Not running the Focus hook" << name
                                   << ": it is a link, or it or a folder it lies in is writable by others or "
                                      "not the user's";
        return checked;
    }
    if (afterChecks) afterChecks();

    // The child starts the file it holds open (as fexecve does), never a path
    // looked up again: the handle stays open across the exec only in the child.
    const int hookFd = hook.get();
    QProcess process;
    process.setProgram(QStringLiteral("/proc/self/fd/%1").arg(hookFd));
    process.setArguments({});
    process.setWorkingDirectory(folder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier([hookFd] {
        ::setpgid(0, 0);
        ::fcntl(hookFd, F_SETFD, 0);
    });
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
    return m_queue.run([folder = m_folder, name = std::move(name), userId = m_userId, timeout = m_runTimeout,
                        afterChecks = m_afterChecks] {
        return runHook(folder, name, userId, afterChecks, std::chrono::steady_clock::now() + timeout);
    });
}

SystemFocusRunResult FocusHooksRunner::runBlocking(const QString& name, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + std::max(timeout, std::chrono::milliseconds(0));
    auto blocking = std::make_shared<Blocking>();
    m_queue.post([blocking, folder = m_folder, name, userId = m_userId, runTimeout = m_runTimeout, deadline,
                  afterChecks = m_afterChecks] {
        {
            std::lock_guard lock(blocking->mutex);
            if (blocking->abandoned) return;
        }
        const auto result = runHook(folder, name, userId, afterChecks,
                                    std::min(deadline, std::chrono::steady_clock::now() + runTimeout));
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
        Descriptor hooks;
        switch (openFolder(folder, userId, &hooks)) {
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
            Descriptor hook;
            const SystemFocusRunResult checked = openHook(hooks.get(), entry, userId, &hook);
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
