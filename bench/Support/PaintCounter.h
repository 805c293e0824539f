#pragma once

// Counts the paint events of the objects it filters and the area they
// covered, for benchmarks that report what a frame repainted.

#include <QtCore/QEvent>
#include <QtCore/QObject>
#include <QtGui/QPaintEvent>

namespace orvu::bench {

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRect r = static_cast<QPaintEvent*>(event)->rect();
            area += double(r.width()) * r.height();
        }
        return false;
    }
    qint64 paints = 0;
    double area = 0;
};

}  // namespace orvu::bench
