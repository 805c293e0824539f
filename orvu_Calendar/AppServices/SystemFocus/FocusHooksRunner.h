#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QtCore/QString>
#include <chrono>
#include <functional>
#include <memory>

#include "OrvuFoundation/Async/SerialQueue.h"
#include "orvu_Calendar/AppServices/SystemFocus/SystemFocusShortcutRunning.h"

namespace orvu {

// Runs the user's Focus hooks: executables named "orvu Focus On" and
// "orvu Focus Off" in one fixed folder ($XDG_CONFIG_HOME/orvu/hooks, made
// 0700 when missing). Each run is a QProcess started with an empty argument
// vector (no shell), stdin and output on the null device (a hook's output is
// never logged), in a process group of its own so a kill reaches its children.
//
// Before every run the folder and the hook are checked: both must belong to
// the user and be writable by nobody else, the folder a real folder (never a
// link), the hook a regular file the user may execute (a symbolic link is
// refused, never followed); every folder above the hooks folder must belong
// to the user or root and be writable by nobody else, or be root's with the
// sticky bit (as /tmp). Otherwise the answer is `denied` and nothing runs.
// The checks look at the folders and the hook through handles opened one
// after the other, and the run starts the very file the checks opened (as
// fexecve does), so nothing can be swapped in between. Exit 0 is `ok`;
// another exit, a crash, a start failure or the run time-out (10 s) is
// `failed`, the hook killed at the time-out. All runs and listings share one
// worker thread, in submission order.
class FocusHooksRunner : public SystemFocusShortcutRunning {
public:
    static constexpr const char* kFocusOnHook = "orvu Focus On";
    static constexpr const char* kFocusOffHook = "orvu Focus Off";

    struct Environment {
        // Empty: <XdgPaths::orvuConfigDir()>/hooks.
        QString hooksFolder;
        std::chrono::milliseconds runTimeout{10000};
        // The owner the folder and the hooks must have.
        uid_t userId = ::geteuid();
        // Called on the worker after a hook passed its checks, right before
        // it starts (tests change the folder there). May be empty.
        std::function<void()> afterChecks;
    };

    FocusHooksRunner();
    explicit FocusHooksRunner(Environment environment);
    ~FocusHooksRunner() override;

    const QString& hooksFolder() const { return m_folder; }

    QCoro::Task<SystemFocusRunResult> run(QString name) override;
    SystemFocusRunResult runBlocking(const QString& name, std::chrono::milliseconds timeout) override;
    // The hooks that pass the checks, by name; `denied` when the folder, or a
    // Focus hook present in it, fails them; no folder gives no names.
    QCoro::Task<SystemFocusShortcutList> installedShortcuts() override;

    // Blocks until every run asked for so far has ended.
    void drain();

private:
    struct Blocking;
    static SystemFocusRunResult runHook(const QString& folder, const QString& name, uid_t userId,
                                        const std::function<void()>& afterChecks,
                                        std::chrono::steady_clock::time_point deadline);

    QString m_folder;
    std::chrono::milliseconds m_runTimeout;
    uid_t m_userId;
    std::function<void()> m_afterChecks;
    SerialQueue m_queue;
};

}  // namespace orvu
