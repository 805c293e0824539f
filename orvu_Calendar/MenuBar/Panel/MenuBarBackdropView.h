#pragma once

#include <QtWidgets/QWidget>

namespace orvu {

// The tray panel's background behind every row: the panel's base with the
// backdrop tint over it (light: white at 80 %, dark: black at 45 %) and a
// hairline border. Clicks pass through it. Main thread only.
class MenuBarBackdropView : public QWidget {
    Q_OBJECT
public:
    explicit MenuBarBackdropView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvu
