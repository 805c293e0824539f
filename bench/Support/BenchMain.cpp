// The main() of every benchmark program: a Qt application (so coroutines,
// timers and network replies have an event loop), then Google Benchmark with
// its command-line flags; an unknown flag is an error rather than ignored.
// Every temporary file the run makes lives in one folder of its own, removed
// when the run ends, so the stores a benchmark keeps for the whole process
// (never destroyed, as a fixture shared across repetitions) leave nothing
// behind.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The application object. A program that needs more than the core (fonts,
// painting) defines this function itself; its definition replaces this one.
__attribute__((weak)) std::unique_ptr<QCoreApplication> orvuBenchApplication(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Flags a program runs with unless its command line says otherwise.
__attribute__((weak)) std::vector<std::string> orvuBenchDefaultFlags() {
    return {};
}

int main(int argc, char** argv) {
    // Made before the application and gone after it: QDir::tempPath() and
    // the programs a benchmark starts read TMPDIR.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    qputenv("TMPDIR", QFile::encodeName(scratch.path()));
    const std::unique_ptr<QCoreApplication> app = orvuBenchApplication(argc, argv);
    // The program's own defaults go before the command line's flags, which
    // are read after them and so win.
    std::vector<std::string> defaults = orvuBenchDefaultFlags();
    std::vector<char*> args{argv, argv + std::min(argc, 1)};
    for (std::string& flag : defaults) args.push_back(flag.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
