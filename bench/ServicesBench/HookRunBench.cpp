// A Focus hook's run through the runner (its checks, its worker thread, its
// process group and the wait) against the bare start of the same script.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include "orvu_Calendar/AppServices/SystemFocus/FocusHooksRunner.h"

namespace {

using orvu::FocusHooksRunner;

// A hooks folder holding one "orvu Focus On" that exits at once.
struct HookScript {
    HookScript() {
        ::mkdir(QFile::encodeName(folder()).constData(), 0700);
        QFile script(path());
        if (script.open(QIODevice::WriteOnly)) script.write("#!/bin/sh\nexit 0\n");
        script.close();
        ::chmod(QFile::encodeName(path()).constData(), 0700);
    }
    QString folder() const { return root.filePath(QStringLiteral("hooks")); }
    QString path() const {
        return folder() + QLatin1Char('/') + QLatin1String(FocusHooksRunner::kFocusOnHook);
    }
    QTemporaryDir root;
};

void BM_HookRun(benchmark::State& state) {
    HookScript hook;
    FocusHooksRunner::Environment environment;
    environment.hooksFolder = hook.folder();
    FocusHooksRunner runner(environment);
    const QString name = QString::fromLatin1(FocusHooksRunner::kFocusOnHook);
    for (auto _ : state) {
        if (runner.runBlocking(name, std::chrono::seconds(10)) != orvu::SystemFocusRunResult::ok)
            state.SkipWithError("the hook did not run");
    }
}
BENCHMARK(BM_HookRun)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BareProcessStart(benchmark::State& state) {
    HookScript hook;
    for (auto _ : state) {
        QProcess process;
        process.start(hook.path(), QStringList{});
        if (!process.waitForFinished(10000) || process.exitCode() != 0)
            state.SkipWithError("the script did not run");
    }
}
BENCHMARK(BM_BareProcessStart)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
