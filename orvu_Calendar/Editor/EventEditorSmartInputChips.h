#pragma once

#include <QtCore/QList>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/QuickAdd/Facts/QuickAddFacts.h"

namespace orvu {

// One bundled symbol drawn in one colour at the paint device's pixel ratio,
// in a square of `pointSize` points centred in the widget. Property
// "symbolName" names the symbol. Main thread only.
class EditorSymbolView : public QWidget {
    Q_OBJECT

public:
    EditorSymbolView(const QString& symbolName, double pointSize, const QColor& color,
                     QWidget* parent = nullptr);

    QString symbolName() const { return m_name; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    double m_pointSize;
    QColor m_color;
};

// The facts an applied sentence filled in, as a wrapping row of capsules
// under the smart-input status line (6 points apart on a line and between
// lines, placed by FlowLayout). Each chip shows its icon (a still
// intelligence badge for the language model's chips, else the symbol of its
// kind: place, calendar, guest, or an orange triangle for a conflict), its
// text on one line and, when the chip can be taken back, a plain "Undo"
// button whose accessible name is "Undo " + the chip's text. It keeps no
// state: setChips() rebuilds the row from the facts engine's chips, and Undo
// reports the chip's id through undoRequested().
//
// Object names: the row "smartInputChips", each chip "smartInputChip-" + its
// id with "smartInputChipIcon" (property "symbolName": the symbol drawn, or
// empty for the badge), "smartInputChipText" and "smartInputChipUndo".
// Main thread only.
class EventEditorSmartInputChips : public QWidget {
    Q_OBJECT

public:
    static constexpr double kSpacing = 6;

    // The system symbol of a chip's kind and its colour role.
    static QString symbolName(QuickAddChip::Symbol symbol);

    EventEditorSmartInputChips(const AppTheme& theme, QFont font, QWidget* parent = nullptr);

    // Rebuilds the chips when they differ from the shown ones.
    void setChips(const QList<QuickAddChip>& chips);
    const QList<QuickAddChip>& chips() const { return m_chips; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void undoRequested(const QString& chipID);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeChip(const QuickAddChip& chip);
    void place();

    AppTheme m_theme;
    QFont m_font;
    QList<QuickAddChip> m_chips;
    QList<QWidget*> m_chipWidgets;
};

}  // namespace orvu
