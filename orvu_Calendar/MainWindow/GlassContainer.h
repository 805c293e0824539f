#pragma once

#include <QtWidgets/QWidget>

namespace orvu {

// Groups the floating controls of a page (its toolbar buttons, chips) with a
// fixed spacing between them. It paints nothing of its own: the content
// shows exactly as it would without the container. Main thread only.
class GlassContainer : public QWidget {
    Q_OBJECT
public:
    GlassContainer(double spacing, QWidget* parent = nullptr);

    // Appends `content` (which becomes the container's child) after the
    // existing content.
    void addContent(QWidget* content);
    double spacing() const;
};

}  // namespace orvu
