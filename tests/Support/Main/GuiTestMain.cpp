// The main() of test programs that check real widgets: a QApplication on the
// offscreen platform (unless the caller chose another), then GoogleTest and
// GoogleMock with their command-line flags.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // GoogleTest removes its own flags first, so Qt sees the remaining ones.
    ::testing::InitGoogleMock(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
