#include <QtGui/QGuiApplication>

#include <benchmark/benchmark.h>

// The benchmarks of this program live in the other sources of its folder; they
// run inside a Qt application so coroutines and timers have an event loop.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
