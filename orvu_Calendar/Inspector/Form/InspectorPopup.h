#pragma once

#include <QtCore/QList>
#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

class QAction;
class QActionGroup;
class QMenu;

namespace orvu {

// A borderless tool button of an inspector row whose face is one line of
// text (with an optional icon), shown as it is (an '&' is no mnemonic): the
// whole face when the row has room, else cut at the tail, the full face then
// its tool tip. Its size hint is the
// whole face and its minimum the icon, the menu arrow and a few letters, so a
// narrow pane cuts the face instead of pushing the row past its edge.
// Main thread only.
class InspectorFaceButton : public QToolButton {
    Q_OBJECT

public:
    explicit InspectorFaceButton(QWidget* parent = nullptr);

    void setFace(const QString& text, const QIcon& icon = {});
    QString face() const { return m_faceText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateFaceText();

private:
    int advance(const QString& text) const;

    static constexpr qsizetype kKeptAdvances = 4;
    QString m_faceText;
    // The part of the face shown (text() holds it escaped for Qt's mnemonics).
    QString m_shownText;
    // Texts measured in the present font, and their advances.
    mutable QList<std::pair<QString, int>> m_advances;
};

// A compact pull-down of an inspector row: a borderless button with the
// menu arrow whose face is one line of text (cut at the tail, with an
// optional full-colour icon), and a menu of options, each tagged with a
// value, the selected one checked, every option's text shown as it is.
// Choosing an option makes it the selection
// and emits `chosen` with its value; the popup does nothing else, and
// callers decide what the choice means (and set the face). Options can be
// disabled; separators group them. The accessible name is `label`.
// Main thread only.
class InspectorPopup : public InspectorFaceButton {
    Q_OBJECT

public:
    explicit InspectorPopup(const QString& label, QWidget* parent = nullptr);

    QAction* addOption(const QString& text, const QVariant& value, bool enabled = true,
                       const QIcon& icon = {});
    void addSeparator();
    void clearOptions();

    // Checks the option with this value (none when no option has it).
    void setSelection(const QVariant& value);
    QVariant selection() const { return m_selection; }

    QString label() const { return m_label; }
    QMenu* optionsMenu() const { return m_menu; }
    // The option carrying `value`, if any.
    QAction* option(const QVariant& value) const;
    QList<QAction*> options() const;
    // Chooses the option with `value` as a click on it would (tests and
    // keyboard paths); false when there is no such enabled option.
    bool choose(const QVariant& value);

    void setTheme(const AppTheme& theme);

Q_SIGNALS:
    void chosen(const QVariant& value);

private:
    QString m_label;
    QMenu* m_menu = nullptr;
    QActionGroup* m_group = nullptr;
    QVariant m_selection;
    std::optional<AppTheme> m_theme;
};

// The length popup of the task rows: "15 min", "30 min", "45 min", "1 hour",
// "2 hours"; another number of minutes shows as "<n> min" with no option
// checked. Choosing writes the minutes and emits `minutesChosen`.
class InspectorLengthPopup : public InspectorPopup {
    Q_OBJECT

public:
    explicit InspectorLengthPopup(int minutes, QWidget* parent = nullptr);

    void setMinutes(int minutes);
    int minutes() const { return m_minutes; }
    static QString faceText(int minutes);

Q_SIGNALS:
    void minutesChosen(int minutes);

private:
    int m_minutes = 0;
};

}  // namespace orvu
