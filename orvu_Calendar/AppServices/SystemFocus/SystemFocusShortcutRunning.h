#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <chrono>

namespace orvu {

// What the last check or run of the Focus hooks found.
enum class SystemFocusStatus {
    unknown,
    ready,             // both hooks exist and may be run
    missingShortcuts,  // at least one of the two is missing
    permissionDenied,  // a hook or its folder is unsafe to run
};

// The outcome of running one hook.
enum class SystemFocusRunResult {
    ok,
    missing,  // no hook of that name
    denied,   // the hook or its folder failed the safety checks; nothing ran
    failed,   // any other failure: an exit other than 0, a crash, no start, the time-out
};

// The outcome of listing the hooks.
struct SystemFocusShortcutList {
    enum class Kind { names, denied, failed };
    Kind kind = Kind::failed;
    QStringList names;  // with `names` only, in folder order

    static SystemFocusShortcutList ofNames(QStringList names) { return {Kind::names, std::move(names)}; }
    static SystemFocusShortcutList deniedList() { return {Kind::denied, {}}; }
    static SystemFocusShortcutList failedList() { return {Kind::failed, {}}; }
};

// Runs the user's Focus hooks by name. Every operation runs on one private
// queue, in the order asked, so two runs or a run and a listing never overlap.
// No operation throws: every problem is one of the results above.
class SystemFocusShortcutRunning {
public:
    virtual ~SystemFocusShortcutRunning() = default;

    // Resumes the caller on its own thread (which runs an event loop).
    virtual QCoro::Task<SystemFocusRunResult> run(QString name) = 0;
    // Holds the calling thread until the hook has run or `timeout` has passed;
    // at the time-out the hook is killed and the answer is `failed`.
    virtual SystemFocusRunResult runBlocking(const QString& name, std::chrono::milliseconds timeout) = 0;
    virtual QCoro::Task<SystemFocusShortcutList> installedShortcuts() = 0;
};

}  // namespace orvu
