// The window's heap trim: once after the window's frames stop, however many
// frames came before, and again only after another frame.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "orvu_Calendar/App/IdleHeapTrim.h"

namespace orvu::test {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

TEST(IdleHeapTrim, TrimsOnceAfterTheWindowsFramesStopAndAgainAfterTheNext) {
    QWidget window;
    auto* label = new QLabel(QStringLiteral("before"));
    (new QVBoxLayout(&window))->addWidget(label);
    auto* trim = new IdleHeapTrim(&window, 0);  // no wait: the test never sleeps
    window.resize(200, 100);
    window.show();
    settle();
    EXPECT_EQ(trim->trimCount(), 1) << "the first paint";

    settle();
    EXPECT_EQ(trim->trimCount(), 1) << "nothing painted, nothing trimmed";

    // A child's change reaches the window as its next frame's update request.
    label->setText(QStringLiteral("after"));
    settle();
    EXPECT_EQ(trim->trimCount(), 2);

    for (int i = 0; i < 3; ++i) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &request);
    }
    settle();
    EXPECT_EQ(trim->trimCount(), 3) << "three frames in a row, one trim";
}

}  // namespace
}  // namespace orvu::test
