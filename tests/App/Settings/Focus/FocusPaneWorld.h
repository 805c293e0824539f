/*
 * Builds a shown Focus pane together with the store, log, timer, defaults and keychain behind it,
 * and takes them down in dependency order. The constructor makes the services, environment() wires
 * them into a pane environment that a test may change, and open() builds the pane from it. The log
 * starts without a model context, so a test that needs saved sessions hands it one first. The
 * environment holds raw pointers and closures over this object, so it must not be used after the
 * object is gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>
#include <memory>
#include <vector>

#include "OrvuCore/Focus/FocusSessionRecorder.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Settings/Focus/FocusSettingsTab.h"

namespace orvu::test {

// What the Focus pane works over, real parts all: a store file with a focus
// session log, the pomodoro service over that log on a manual clock,
// in-memory defaults and keyring, a hooks folder in a temporary directory,
// and the widget exports and opened links noted.
class FocusPaneWorld {
public:
    // The store and the clock both start from this instant. The literal must parse, since the
    // optional is dereferenced unchecked.
    static inline const Date kStart = *Date::fromIso8601(QStringLiteral("2026-03-29T09:00:00Z"));

    FocusPaneWorld() {
        EXPECT_TRUE(folder.isValid());
        container = OrvuModelContainerFactory::makePersistentContainer(storePath(), kStart);
        context = container->makeContext();
        log = std::make_unique<FocusSessionLog>(defaults, clock);
        // The timer shares the log's clock and defaults, so advancing the clock moves both. It
        // takes the log by reference, which is why the log is made first.
        PomodoroService::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        pomodoro = std::make_unique<PomodoroService>(std::move(environment), *log);
    }
    // The pane points at the timer and the log, and the timer refers to the log, so each goes
    // before what it uses. The context and container follow as members.
    ~FocusPaneWorld() {
        pane.reset();
        pomodoro.reset();
        log.reset();
    }

    QString storePath() const { return folder.filePath(QStringLiteral("store.sqlite")); }
    QString hooksFolder() const { return folder.filePath(QStringLiteral("config/orvu/hooks")); }

    FocusSettingsTab::Environment environment() {
        FocusSettingsTab::Environment environment;
        environment.defaults = defaults;
        environment.pomodoro = pomodoro.get();
        environment.focusLog = log.get();
        environment.requestWidgetExport = [this] { ++exports; };
        environment.keychain = keychain;
        environment.hooksFolder = hooksFolder();
        // Notes the link instead of opening it, and reports success to the pane.
        environment.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        environment.isRaycastInstalled = [] { return false; };
        return environment;
    }

    // The new pane is built before the assignment destroys the old one, so a reference from an
    // earlier open() is dead once this returns.
    FocusSettingsTab& open(FocusSettingsTab::Environment environment) {
        pane = std::make_unique<FocusSettingsTab>(std::move(environment));
        pane->resize(680, 900);
        pane->show();
        QApplication::processEvents();
        return *pane;
    }
    FocusSettingsTab& open() { return open(environment()); }

    // One focus session of `minutes` recorded by the log, from `at`.
    void recordSession(Date at, int minutes) {
        // The deadline is 1500 seconds, or 25 minutes, after the start. With 20 minutes the ready
        // observation comes at 1200 seconds, before the deadline; the world's clock does not move.
        FocusObservation running;
        running.isRunning = true;
        running.deadline = at.addingSeconds(1500);
        log->commit(log->recorder().observe(running, log->device().id, log->device().platform, at));
        FocusObservation ready;
        ready.isReady = true;
        log->commit(log->recorder().observe(ready, log->device().id, log->device().platform,
                                            at.addingSeconds(minutes * 60.0)));
    }

    // Declared first and so removed last, after the container whose store file lies in it.
    QTemporaryDir folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kStart);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>();
    std::shared_ptr<ModelContainer> container;
    std::unique_ptr<ModelContext> context;
    std::unique_ptr<FocusSessionLog> log;
    std::unique_ptr<PomodoroService> pomodoro;
    std::unique_ptr<FocusSettingsTab> pane;
    int exports = 0;
    std::vector<QUrl> opened;
};

}  // namespace orvu::test
