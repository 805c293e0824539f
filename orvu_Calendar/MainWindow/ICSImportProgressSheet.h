#pragma once

#include <QtWidgets/QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orvu {

// The sheet shown while an .ics import writes its events: how many of them
// are stored, as a bar and a line of text, and "Cancel". Cancel runs its
// action once and says the import is stopping; the events written so far
// stay (the batch being written still finishes). Closing the sheet from the
// window (Escape) is a Cancel too. The import closes the sheet with done()
// when it ends.
//
// Main thread only; window-modal over its parent.
class ICSImportProgressSheet : public QDialog {
    Q_OBJECT
public:
    ICSImportProgressSheet(qsizetype total, std::function<void()> onCancel, QWidget* parent = nullptr);

    QProgressBar* progressBar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* statusLabel() const { return m_status; }

    void setWritten(qsizetype written);
    // The import ended: the sheet goes.
    void done();

    void reject() override;

private:
    void cancel();

    qsizetype m_total;
    std::function<void()> m_onCancel;
    bool m_finished = false;
    QLabel* m_status;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
};

}  // namespace orvu
