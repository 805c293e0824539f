// The editor's benchmarks run their widgets and timers on a QApplication.
#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtWidgets/QApplication>
#include <memory>

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The refused sends of the save benchmarks would log every round.
    QLoggingCategory::setFilterRules(QStringLiteral("app.quillet.orvu.*=false"));
    return std::make_unique<QApplication>(argc, argv);
}
