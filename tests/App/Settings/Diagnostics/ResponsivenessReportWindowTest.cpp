#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <chrono>

#include "OrvuFoundation/Async/ManualClock.h"
#include "orvu_Calendar/Diagnostics/ResponsivenessRecorder.h"
#include "orvu_Calendar/Settings/Diagnostics/ResponsivenessReportWindow.h"

namespace orvu {
namespace {

// The app's recorder and report window over a manual clock.
struct Harness {
    Harness() {
        ResponsivenessRecorder::Environment environment;
        environment.clock = clock;
        recorder = std::make_unique<ResponsivenessRecorder>(std::move(environment));
        ResponsivenessReportWindow::install(*recorder);
    }
    void record(const QString& action) {
        recorder->start();
        clock->advance(std::chrono::milliseconds(20));
        recorder->tick(true);
        recorder->recordAction(action);
        clock->advance(std::chrono::milliseconds(20));
        recorder->stop(true);
    }
    static ResponsivenessReportWindow* window() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<ResponsivenessReportWindow*>(widget)) return found;
        return nullptr;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<ResponsivenessRecorder> recorder;
};

TEST(ResponsivenessReportWindow, OpensOnlyWithAReportAndIsReusedWithEachNewOne) {
    Harness h;
    h.recorder->showReport();
    EXPECT_EQ(Harness::window(), nullptr);

    h.record(QStringLiteral("Event drag"));
    ResponsivenessReportWindow* window = Harness::window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), ResponsivenessReportWindow::kSize);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvu — Responsiveness Report"));
    EXPECT_TRUE(window->textView()->isReadOnly());
    EXPECT_EQ(window->textView()->toPlainText(), h.recorder->report());
    EXPECT_TRUE(window->textView()->toPlainText().contains(QStringLiteral("+0.02 s · Event drag")));

    window->close();
    h.record(QStringLiteral("Event resize"));
    EXPECT_EQ(Harness::window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->textView()->toPlainText().contains(QStringLiteral("Event resize")));
    EXPECT_FALSE(window->textView()->toPlainText().contains(QStringLiteral("Event drag")));

    h.recorder.reset();
    EXPECT_EQ(Harness::window(), nullptr);
}

TEST(ResponsivenessReportWindow, CopyReportPutsTheShownTextOnTheClipboard) {
    Harness h;
    h.record(QStringLiteral("Event popover"));
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(Harness::window()->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), h.recorder->report());
}

TEST(ResponsivenessReportWindow, ExportWritesExactlyTheShownTextAsUtf8UnderTheChosenName) {
    Harness h;
    h.record(QStringLiteral("View → Week"));
    ResponsivenessReportWindow* window = Harness::window();
    QTest::mouseClick(window->exportButton(), Qt::LeftButton);
    auto* dialog = window->findChild<QFileDialog*>(QStringLiteral("exportDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_TRUE(dialog->selectedFiles().front().endsWith(QStringLiteral("/orvu-responsiveness.txt")));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orvu-responsiveness.txt"));
    dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes, window->textView()->toPlainText().toUtf8());
    EXPECT_EQ(QString::fromUtf8(bytes), h.recorder->report());
    EXPECT_TRUE(bytes.contains("View \xE2\x86\x92 Week"));
    EXPECT_FALSE(bytes.endsWith('\n'));
    EXPECT_EQ(window->findChild<QMessageBox*>(), nullptr);
}

TEST(ResponsivenessReportWindow, AnUnwritableTargetAlertsInUserWordsAndLeavesEverythingAsItWas) {
    QTemporaryDir folder;
    const QString existingFolder = folder.filePath(QStringLiteral("taken"));
    QDir().mkpath(existingFolder);
    for (const QString& target :
         {folder.filePath(QStringLiteral("gone/orvu-responsiveness.txt")), existingFolder}) {
        Harness h;
        h.record(QStringLiteral("Event drag"));
        ResponsivenessReportWindow* window = Harness::window();
        const QString shown = window->textView()->toPlainText();
        EXPECT_FALSE(window->exportTo(target)) << target.toStdString();
        auto* alert = window->findChild<QMessageBox*>(QStringLiteral("exportFailedAlert"));
        ASSERT_NE(alert, nullptr) << target.toStdString();
        EXPECT_TRUE(alert->isVisible());
        EXPECT_EQ(alert->text(), QStringLiteral("The report could not be saved"));
        EXPECT_FALSE(alert->informativeText().contains(folder.path()));
        EXPECT_FALSE(alert->informativeText().contains(QStringLiteral("errno")));
        EXPECT_EQ(window->textView()->toPlainText(), shown);
        EXPECT_EQ(h.recorder->report(), shown);
        EXPECT_TRUE(QFileInfo(existingFolder).isDir());
        alert->close();
    }
}

}  // namespace
}  // namespace orvu
