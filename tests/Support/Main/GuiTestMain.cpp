// The main() of test programs that check real widgets: a QApplication on the
// offscreen platform (unless the caller chose another), then GoogleTest and
// GoogleMock with their command-line flags. Built with ORVU_TEST_NO_WIDGETS,
// the main() of programs that draw and read fonts but link no widgets: a
// QGuiApplication.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#ifdef ORVU_TEST_NO_WIDGETS
#include <QtGui/QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QtWidgets/QApplication>
using TestApplication = QApplication;
#endif

#include "../EnglishTable.h"
#include "QuietServersWhenABodyEnds.h"
#include "ShardedRun.h"
#include "TimeScaleNote.h"

namespace {

// A window's reads run on worker threads and hand their answers back through
// this thread's events; a test that ends before they arrive would leave
// those coroutines suspended for good, holding all they own. After each test
// the events on their way run, and with them the coroutines to their end. A
// read whose worker queue its own coroutine keeps alive may still be running
// then, so the events that arrive in a short while after run too.
class RunEventsOnTheirWay : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        // A resumed coroutine may post once more (its own end, a deferred delete).
        for (int round = 0; round < 8; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        QEventLoop late;
        QTimer::singleShot(kLateAnswerWindowMs, &late, &QEventLoop::quit);
        late.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    static constexpr int kLateAnswerWindowMs = 50;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // GoogleTest removes its own flags first, so Qt sees the remaining ones.
    ::testing::InitGoogleMock(&argc, argv);
    TestApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunEventsOnTheirWay);
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvu::test::ForgetShardAfterFiltering);
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvu::test::TimeScaleNote);
    ::testing::UnitTest::GetInstance()->listeners().Append(new orvu::test::QuietServersWhenABodyEnds);
    // Every program of Orvu's reads its English texts about a count from
    // the English table, which the language step installs at launch.
    const orvu::test::EnglishTable english;
    return RUN_ALL_TESTS();
}
