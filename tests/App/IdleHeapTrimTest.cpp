// The window's heap trim: once after the window's frames stop, however many
// frames came before, and again only after another frame.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "Support/Coro.h"
#include "orvu_Calendar/App/IdleHeapTrim.h"

namespace orvu::test {
namespace {

// Until the trim count reaches `count`, then what the event loop has ready
// runs out: a later trim would have come by then.
::testing::AssertionResult trimsReach(const IdleHeapTrim& trim, int count) {
    if (!spinUntil([&] { return trim.trimCount() >= count; }))
        return ::testing::AssertionFailure() << "no trim";
    if (!settleEvents()) return ::testing::AssertionFailure() << "the event loop never ran out";
    if (trim.trimCount() != count) return ::testing::AssertionFailure() << trim.trimCount() << " trims";
    return ::testing::AssertionSuccess();
}

TEST(IdleHeapTrim, TrimsOnceAfterTheWindowsFramesStopAndAgainAfterTheNext) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("before"));
    (new QVBoxLayout(&window))->addWidget(label);
    auto* trim = new IdleHeapTrim(&window, 0);  // no wait: the test never sleeps
    window.resize(200, 100);
    window.show();
    EXPECT_TRUE(trimsReach(*trim, 1)) << "the first paint";

    ASSERT_TRUE(settleEvents());
    EXPECT_EQ(trim->trimCount(), 1) << "nothing painted, nothing trimmed";

    // A child's change reaches the window as its next frame's update request.
    label->setText(QStringLiteral("after"));
    EXPECT_TRUE(trimsReach(*trim, 2));

    for (int i = 0; i < 3; ++i) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    }
    EXPECT_TRUE(trimsReach(*trim, 3)) << "three frames in a row, one trim";
}

}  // namespace
}  // namespace orvu::test
