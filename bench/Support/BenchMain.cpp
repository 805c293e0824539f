// The main() of every benchmark program: a Qt application (so coroutines,
// timers and network replies have an event loop), then Google Benchmark with
// its command-line flags; an unknown flag is an error rather than ignored.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <memory>

// The application object. A program that needs more than the core (fonts,
// painting) defines this function itself; its definition replaces this one.
__attribute__((weak)) std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

int main(int argc, char** argv) {
    const std::unique_ptr<QCoreApplication> app = orvuBenchApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
