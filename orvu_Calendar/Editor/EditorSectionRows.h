#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringView>
#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>
#include <chrono>
#include <memory>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuUI/Theme/AppTheme.h"

class QBoxLayout;
class QLabel;
class QPushButton;

namespace orvu {

// Shared pieces of the editor's section rows: the icon column every row
// lines up on, the collapsed disclosure row, the expanded section header and
// the permission prompt.

class Clock;

// Waits `delay` on the clock for typing to pause; false when `cancellation`
// (newer text, or the section going away) ended the wait first.
QCoro::Task<bool> editorDebounce(std::shared_ptr<Clock> clock, std::chrono::milliseconds delay,
                                 CancellationToken cancellation);

// The width of the editor's icon column (18 at the standard text scale).
int editorIconColumnWidth(const AppTheme& theme);

// A label holding a symbol, centred in the icon column; an empty symbol gives
// a clear spacer of the same width.
QLabel* editorIconLabel(const QString& symbol, const AppTheme& theme, QWidget* parent);

// The symbol's icon; symbols the bundled set lacks fall back to the nearest
// one it has.
QIcon editorSymbolIcon(QStringView name, double pointSize, const QColor& color);

QFont editorFont(const AppTheme& theme, double baseSize, QFont::Weight weight = QFont::Normal);

// A label in the secondary colour at the given base size.
QLabel* editorSecondaryLabel(const QString& text, const AppTheme& theme, double baseSize, QWidget* parent);

// A flat button whose content is a layout of its own (suggestion rows); it
// is as large as that layout asks. Its style sheet draws the labels inside
// it in the application's colours whatever their palettes say (dark text on
// a dark theme): give each its colour with colourRowButtonLabel.
void colourRowButtonLabel(QLabel* label, const QColor& colour);

class EditorRowButton : public QPushButton {
    Q_OBJECT
public:
    explicit EditorRowButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// A collapsed section: icon, title, optional detail and a chevron; clicking
// anywhere emits activated().
class EditorDisclosureRow : public QWidget {
    Q_OBJECT
public:
    EditorDisclosureRow(const QString& icon, const QString& title, const QString& detail,
                        const QString& accessibleName, const AppTheme& theme, QWidget* parent = nullptr);

Q_SIGNALS:
    void activated();

private:
    QPushButton* m_button;
};

// The header of an expanded section: icon and title.
class EditorExpandedSectionHeader : public QWidget {
    Q_OBJECT
public:
    EditorExpandedSectionHeader(const QString& icon, const QString& title, const AppTheme& theme,
                                QWidget* parent = nullptr);
};

// Asks for an access the row explains: a title, a detail and one button.
class EditorPermissionPromptRow : public QWidget {
    Q_OBJECT
public:
    EditorPermissionPromptRow(const QString& title, const QString& detail, const QString& buttonTitle,
                              const AppTheme& theme, QWidget* parent = nullptr);

    void setButtonTitle(const QString& title);
    QPushButton* button() const { return m_button; }

Q_SIGNALS:
    void triggered();

private:
    QPushButton* m_button;
};

}  // namespace orvu

namespace orvu {

// An access the editor last saw (Contacts, location services).
enum class EventEditorPermissionState { notDetermined, granted, denied, restricted };

}  // namespace orvu
