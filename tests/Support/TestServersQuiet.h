#pragma once

namespace orvu::test {

// A test body that ends early (a fatal failure returns from it, a wait that
// gave up throws out of it) leaves its locals behind while the test servers'
// threads may still answer requests the code under test sent before. From
// quietTestServers() on, every TestHttpServer answers 503 without calling a
// route's guard or handler, which may read those locals; a call already
// running is given a moment to end. The test main() calls it on a fatal
// failure (GoogleTest reports an exception out of the body as one, once the
// body's locals are unwound) and wakes the servers at the start of each
// test. A guard or handler that a test's thread and the server's thread both
// touch still keeps that state shared and atomic (HeldRoute does).
void quietTestServers();
void wakeTestServers();

}  // namespace orvu::test
