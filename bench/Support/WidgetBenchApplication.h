// The application of a benchmark program that paints widgets: a QApplication
// on the offscreen platform unless QT_QPA_PLATFORM names another, with the
// store's and the sync engine's logs quiet, and repetitions interleaved so
// that a slow spell of the shared machine falls on a benchmark and its
// baseline alike. Included by exactly one source file of the program: its
// definitions replace BenchMain's defaults.
#pragma once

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

std::vector<std::string> orvuBenchDefaultFlags() {
    return {"--benchmark_enable_random_interleaving=true"};
}
