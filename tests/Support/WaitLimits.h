#pragma once

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>
#include <chrono>
#include <cmath>
#include <string>

// The real-time limits of the suite's waits. A test waits for the event it
// needs (a request the fake holds, a signal, a file, a process's end); the
// limit around that wait is only a safety net, so a broken test fails
// instead of hanging. One scale multiplies every limit of every test
// program: ORVU_TEST_TIME_SCALE (1 when unset or not a number of at least 1),
// which ./scripts/test raises on a loaded machine. A wait that gives up says
// so, naming the limit and the scale:
//
//   QSignalSpy finished(&job, &Job::finished);
//   ASSERT_TRUE(finished.wait(test::scaledMs(5000))) << test::gaveUp(5s);
//   const QDeadlineTimer guard(test::scaled(20s));

namespace orvu::test {

inline constexpr const char* kTimeScaleVariable = "ORVU_TEST_TIME_SCALE";

inline double timeScale() {
    static const double scale = [] {
        bool ok = false;
        const double value = qEnvironmentVariable(kTimeScaleVariable).toDouble(&ok);
        return ok && std::isfinite(value) && value >= 1.0 ? value : 1.0;
    }();
    return scale;
}

inline std::chrono::milliseconds scaled(std::chrono::milliseconds limit) {
    return std::chrono::milliseconds(
        static_cast<qint64>(std::ceil(static_cast<double>(limit.count()) * timeScale())));
}

// For Qt's waits that take milliseconds as an int (QSignalSpy::wait,
// QProcess::waitFor...); at most about 24 days.
inline int scaledMs(int limitMs) {
    return static_cast<int>(
        std::min<qint64>(scaled(std::chrono::milliseconds(limitMs)).count(), 2'000'000'000));
}

// "gave up after 30 s (a 30 s limit × ORVU_TEST_TIME_SCALE 1)"
inline std::string gaveUp(std::chrono::milliseconds limit) {
    const auto seconds = [](std::chrono::milliseconds ms) {
        return QByteArray::number(static_cast<double>(ms.count()) / 1000.0, 'g', 4).toStdString() + " s";
    };
    return "gave up after " + seconds(scaled(limit)) + " (a " + seconds(limit) + " limit × " +
           kTimeScaleVariable + " " + QByteArray::number(timeScale(), 'g', 4).toStdString() + ")";
}

// What a wait answers: whether its condition came to hold; when it did not,
// gaveUp() as the message an ASSERT_TRUE or EXPECT_TRUE around it prints.
// Reads as a bool everywhere else.
class WaitResult : public ::testing::AssertionResult {
public:
    WaitResult(bool held, std::chrono::milliseconds limit)
        : ::testing::AssertionResult(held ? ::testing::AssertionSuccess()
                                          : (::testing::AssertionFailure() << gaveUp(limit))) {}
    operator bool() const { return static_cast<bool>(static_cast<const ::testing::AssertionResult&>(*this)); }
};

}  // namespace orvu::test
