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

// Starts this test program again in `child`, running only the (usually
// disabled) tests `filter` names, outside the parent's sharding, with
// `variable` set to `value`; output on separate channels. The caller waits
// for it to start.
void startSelfAsChild(QProcess& child, const QString& filter, const char* variable, const QString& value);

}  // namespace orvu::test
