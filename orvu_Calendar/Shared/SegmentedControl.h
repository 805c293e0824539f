#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

class QAbstractButton;

namespace orvu {

// A row of segments of which at most one is chosen: one rounded control,
// the chosen segment filled with the selection colour, each segment a
// button for the keyboard, the mouse and assistive technology. It draws
// with the palette of the moment, so it follows the window's appearance,
// and dims as a whole while disabled. The one segmented control of the
// settings panes.
//
//   auto* days = new SegmentedControl({tr("3 days"), tr("7 days")}, parent);
//   connect(days, &SegmentedControl::segmentClicked, this, [](int index) { … });
//   days->setCurrentIndex(1);  // shows the choice, says nothing
//
// Main thread only.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 24;
    static constexpr int kPadding = 10;
    static constexpr double kCornerRadius = 6;

    explicit SegmentedControl(const QStringList& titles, QWidget* parent = nullptr);
    ~SegmentedControl() override;

    int count() const { return static_cast<int>(m_segments.size()); }
    QAbstractButton* segment(int index) const;
    // The chosen segment, -1 for none. Setting it sends no signal.
    int currentIndex() const;
    void setCurrentIndex(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A person pressed the segment at `index`, also when it was chosen
    // already; it is chosen by then.
    void segmentClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QList<QAbstractButton*> m_segments;
};

}  // namespace orvu
