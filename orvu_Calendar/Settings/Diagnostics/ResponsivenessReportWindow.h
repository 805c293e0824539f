#pragma once

#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace orvu {

class ResponsivenessRecorder;

// The window that shows the responsiveness recorder's last report: the
// report read-only in a monospace font, "Copy Report" (to the clipboard, on
// the user's click only) and "Export…", which saves exactly the shown text as
// UTF-8 to a file the user picks (suggested "orvu-responsiveness.txt"), whole
// or not at all. A failed save keeps the window as it was and says so in an
// alert; the reason goes to the log. The text follows each new report. Its
// "Week renderer" choice ("Standard", "Experimental") is the recorder's
// renderer, which the report compares: choosing one switches the main
// window's week at once, and the choice follows a change made elsewhere.
//
// install() fills the recorder's presenter with one window, made on the
// first show and reused after it is closed; it lives as long as the recorder
// keeps the presenter. Main thread only.
//
//   ResponsivenessReportWindow::install(recorder);
//   recorder.stop(true);  // shows the window with the new report
class ResponsivenessReportWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kObjectName = "responsivenessReport";
    static constexpr const char* kSuggestedFileName = "orvu-responsiveness.txt";
    static inline constexpr QSize kSize{900, 680};

    explicit ResponsivenessReportWindow(ResponsivenessRecorder& recorder, QWidget* parent = nullptr);

    static void install(ResponsivenessRecorder& recorder);

    // The window's colours (the desktop's palette until set).
    void setTheme(const AppTheme& theme);

    // Shows the current report, raised; nothing when it is empty.
    void present();
    void copyReport();
    // Opens the save dialog (window-modal); the choice writes the file.
    void exportReport();
    // Writes the shown text to `path`; on failure an alert opens and false
    // is returned.
    bool exportTo(const QString& path);

    QPlainTextEdit* textView() const { return m_text; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* exportButton() const { return m_export; }
    QComboBox* rendererChoice() const { return m_renderer; }

private:
    void showReportText();

    ResponsivenessRecorder& m_recorder;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_export = nullptr;
    QComboBox* m_renderer = nullptr;
};

}  // namespace orvu
