// The main() of every benchmark program: a Qt application (so coroutines,
// timers and network replies have an event loop), then Google Benchmark with
// its command-line flags; an unknown flag is an error rather than ignored.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
