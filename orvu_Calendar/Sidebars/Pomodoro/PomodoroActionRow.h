#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace orvu {

// The timer's action row: the primary control and, beside it at their
// preferred sizes, the smaller controls, 8 points apart and centred
// vertically. When the width is less than that row needs, it becomes a
// column: the primary control across the whole width, and under it the
// smaller controls side by side, centred. The row owns the controls it is
// given. Main thread only.
class PomodoroActionRow : public QWidget {
    Q_OBJECT
public:
    enum class Arrangement { row, column };

    static constexpr int kSpacing = 8;

    PomodoroActionRow(QWidget* primary, const QList<QWidget*>& secondary, QWidget* parent = nullptr);

    // The arrangement at `width`: a row when the primary control's preferred
    // width, the smaller controls' and the spacing fit.
    Arrangement arrangementFor(int width) const;
    Arrangement arrangement() const { return arrangementFor(width()); }
    // The width the row arrangement needs.
    int rowWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<QWidget*> visibleSecondary() const;
    int secondaryWidth() const;
    int secondaryHeight() const;
    void place();

    QPointer<QWidget> m_primary;
    QList<QPointer<QWidget>> m_secondary;
};

}  // namespace orvu
