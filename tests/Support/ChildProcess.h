#pragma once

#include <QtCore/QByteArray>
#include <functional>

namespace orvu::test {

// Runs `body` in a forked child and returns what it returned (or
// "crashed"/"exited <status>"). The child leaves with _exit, so nothing of the
// parent's test state is torn down twice. Used where a test needs process-wide
// limits (file size, user id) that must not leak into the test program.
QByteArray runInChild(const std::function<QByteArray()>& body);

}  // namespace orvu::test
