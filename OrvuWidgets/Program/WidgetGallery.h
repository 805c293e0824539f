#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuWidgets/Views/WidgetFamily.h"
#include "OrvuWidgets/Views/WidgetKind.h"
#include "OrvuWidgets/Views/WidgetScene.h"

class QLabel;
class QPushButton;

namespace orvu {

class WidgetStyles;

// The window that offers every widget: each kind with its display name and
// description, and each family it is offered in drawn live with an "Add
// Widget" button that places one. A preview shows the user's own events and
// focus once the app has exported them, and the neutral samples of the
// placeholders before that. The window is wide enough for its widest row,
// so it scrolls only up and down. Previews are drawn again when the styles
// change and at redraw() (the program calls it when the files change), and
// the window around them takes the colours of the theme they draw in, for
// the desktop's scheme. Main thread only.
class WidgetGallery : public QWidget {
    Q_OBJECT

public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        QString urlScheme;
        WidgetStyles* styles = nullptr;  // outlives the gallery
        QString directory;               // the snapshot folder; empty for XdgPaths::appGroupDir()
    };

    explicit WidgetGallery(Environment environment, QWidget* parent = nullptr);

    // The button that adds `kind` in `family` (null when not offered).
    QPushButton* addButton(WidgetKind kind, WidgetFamily family) const;
    // The preview of `kind` in `family` (null when not offered).
    QLabel* preview(WidgetKind kind, WidgetFamily family) const;
    // What that preview draws (null when not offered).
    const WidgetScene* scene(WidgetKind kind, WidgetFamily family) const;
    void setCalendar(const GregorianCalendar& calendar);
    // Draws every preview again from the files read now.
    void redraw();

Q_SIGNALS:
    void addRequested(orvu::WidgetKind kind, orvu::WidgetFamily family);

private:
    struct Offer {
        WidgetKind kind;
        WidgetFamily family;
        QLabel* preview;
        QPushButton* button;
        std::shared_ptr<WidgetScene> scene;
    };

    Environment m_environment;
    std::vector<Offer> m_offers;
};

}  // namespace orvu
