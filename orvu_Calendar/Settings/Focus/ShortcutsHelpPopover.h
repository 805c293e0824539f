#pragma once

#include <QtWidgets/QFrame>

class QPushButton;

namespace orvu {

// The instructions for the two Focus hooks, shown as a popup under the
// system Focus switch's help button: what the hooks are, the four steps that
// make them, the desktop's do-not-disturb that the Focus also turns on, and
// "Open Hooks Folder", which hands the click to the pane. 300 points wide.
// Main thread only.
class ShortcutsHelpPopover : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    static constexpr int kPadding = 14;

    explicit ShortcutsHelpPopover(QWidget* parent = nullptr);

    // The step texts, in order, as rich text.
    static QStringList steps();
    QPushButton* openHooksFolderButton() const { return m_open; }
    // Shows the popup under `anchor`, centred on it.
    void popUp(QWidget* anchor);

Q_SIGNALS:
    void openHooksFolderRequested();

private:
    QPushButton* m_open = nullptr;
};

}  // namespace orvu
