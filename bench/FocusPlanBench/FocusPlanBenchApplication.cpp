// The focus planning benchmarks build and paint real widgets on a QApplication.
#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <memory>

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}
