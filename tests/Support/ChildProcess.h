#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

class QProcess;

namespace orvu::test {

// Runs `body` in a forked child and returns what it returned (or
// "crashed"/"exited <status>"). The child leaves with _exit, so nothing of the
// parent's test state is torn down twice. Used where a test needs process-wide
// limits (file size, user id) that must not leak into the test program.
QByteArray runInChild(const std::function<QByteArray()>& body);

// Makes the process `process` starts next end with this test program, however
// the program ends (a failed case, an abort, a sanitizer's report, a kill by
// ctest's time limit): the kernel sends it SIGTERM when the thread that
// started it goes, which for the main thread is the program's end. Call
// before start(), on the thread that starts it. Every process a test starts
// (a private bus, a notification server, an X server, the app under test)
// goes through here, so none outlives the suite.
void endWithThisProgram(QProcess& process);

// Starts this test program again in `child`, running only the (usually
// disabled) tests `filter` names, outside the parent's sharding, with
// `variable` set to `value`; output on separate channels; it ends with this
// program. The caller waits for it to start.
void startSelfAsChild(QProcess& child, const QString& filter, const char* variable, const QString& value);

// Makes `path` (and its parents) a runtime folder for a child's
// XDG_RUNTIME_DIR: its owner's alone, as Qt requires. Qt refuses a runtime
// folder others may read and makes one of its own, "runtime-<user>", in the
// temporary folder, where it would outlive the test.
bool makeRuntimeFolder(const QString& path);

}  // namespace orvu::test
