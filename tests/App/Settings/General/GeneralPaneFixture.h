#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <memory>

#include "App/Settings/General/CoveringTranslations.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/AppServices/Export/WidgetDataExporter.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"

namespace orvu::test {

// The General pane over in-memory settings, a notification centre of its
// own, the real widget exporter writing into a temporary folder, a manual
// clock and a tray refresh that is counted.
class GeneralPaneTest : public ::testing::Test {
protected:
    GeneralPaneTest() {
        WidgetDataExporter::Environment exporting;
        exporting.clock = clock;
        exporting.defaults = defaults;
        exporting.calendar = [] {
            return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")));
        };
        exporting.directory = widgetFolder.path();
        exporter = std::make_unique<WidgetDataExporter>(std::move(exporting));
        EXPECT_TRUE(fillWithCoveringTranslations(translations.path()));
        posted = center.addObserver(QString::fromLatin1(GeneralSettingsModel::kAppearanceChangedNotification),
                                    [this](const Notification&) { ++posts; });
    }

    GeneralSettingsTab::Environment environment() {
        GeneralSettingsTab::Environment pane;
        pane.defaults = defaults;
        pane.notifications = &center;
        pane.systemIsDark = [this] { return desktopDark; };
        pane.clock = clock;
        pane.calendar = [] { return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw"))); };
        pane.exportAppearance = [this] {
            ++exports;
            exporter->exportAppearance();
        };
        pane.refreshMenuBar = [this] { ++trayRefreshes; };
        pane.datedIconUpdaterInstalled = [] { return false; };
        // The build's English and Portuguese tables, the Portuguese one as if it
        // covered the interface.
        pane.translationsDirectory = translations.path();
        return pane;
    }

    // The pane, shown (which runs what showing it runs).
    std::unique_ptr<GeneralSettingsTab> open(GeneralSettingsTab::Environment pane) {
        auto tab = std::make_unique<GeneralSettingsTab>(std::move(pane));
        tab->resize(680, 900);
        tab->show();
        QApplication::processEvents();
        return tab;
    }
    std::unique_ptr<GeneralSettingsTab> open() { return open(environment()); }

    // What the exporter last wrote to the widgets' appearance file.
    QByteArray appearanceFile() {
        exporter->drain();
        QFile file(widgetFolder.path() + QStringLiteral("/widget-appearance.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void resetCounts() {
        exporter->drain();
        exports = 0;
        posts = 0;
        trayRefreshes = 0;
    }

    QTemporaryDir widgetFolder;
    QTemporaryDir translations;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    std::unique_ptr<WidgetDataExporter> exporter;
    NotificationCenter::Token posted;
    bool desktopDark = false;
    int exports = 0;
    int posts = 0;
    int trayRefreshes = 0;
};

}  // namespace orvu::test
