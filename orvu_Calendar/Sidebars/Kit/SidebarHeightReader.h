#pragma once

#include <QtGui/QResizeEvent>
#include <QtWidgets/QWidget>
#include <functional>

namespace orvu {

// Takes all the space it is offered and tells `onHeight` the height each
// time it changes, so a list can pick its layout by the height it is given.
// Main thread only.
class SidebarHeightReader : public QWidget {
public:
    explicit SidebarHeightReader(std::function<void(double height)> onHeight, QWidget* parent = nullptr)
        : QWidget(parent), m_onHeight(std::move(onHeight)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (event->size().height() != event->oldSize().height() && m_onHeight)
            m_onHeight(event->size().height());
    }

private:
    std::function<void(double)> m_onHeight;
};

}  // namespace orvu
