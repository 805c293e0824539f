#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

class QWidget;

namespace orvu {

// Hands the heap the window's work freed back to the system once the window
// has stopped painting for a moment: after the first paint, after a view or
// week switch settles (trimHeap). A child of the window it watches.
//
//   new IdleHeapTrim(window);
class IdleHeapTrim : public QObject {
    Q_OBJECT
public:
    // How long the window stays unpainted before the heap is trimmed.
    static constexpr int kSettleMs = 250;

    explicit IdleHeapTrim(QWidget* window, int settleMs = kSettleMs);

    // How often the heap was trimmed.
    int trimCount() const { return m_trims; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void trim();

    QTimer m_settle;
    int m_trims = 0;
};

}  // namespace orvu
