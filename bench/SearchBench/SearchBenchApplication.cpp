// The search benchmarks paint widgets offscreen on a QApplication; the
// store's logs stay quiet.
#include <QtCore/QCoreApplication>
#include <QtCore/QLoggingCategory>
#include <QtWidgets/QApplication>
#include <memory>
#include <string>
#include <vector>

std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules(QStringLiteral("app.quillet.orvu.*=false\ncom.kestroan.orvu.*=false"));
    return std::make_unique<QApplication>(argc, argv);
}

// Each benchmark sits beside its baseline; interleaved repetitions let a slow
// spell of the shared machine fall on both alike.
std::vector<std::string> orvuBenchDefaultFlags() {
    return {"--benchmark_enable_random_interleaving=true"};
}
