#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetFamily.h"
#include "OrvuWidgetsExtensionDirect/Views/WidgetKind.h"

class QLabel;
class QPushButton;

namespace orvu {

class WidgetStyles;

// The window that offers every widget: each kind with its display name and
// description, and each family it is offered in drawn live from sample data
// (never the user's files) with an "Add Widget" button that places one.
// Previews are drawn again when the styles change. Main thread only.
class WidgetGallery : public QWidget {
    Q_OBJECT

public:
    struct Environment {
        std::shared_ptr<Clock> clock;
        GregorianCalendar calendar;
        QString urlScheme;
        WidgetStyles* styles = nullptr;  // outlives the gallery
    };

    explicit WidgetGallery(Environment environment, QWidget* parent = nullptr);

    // The button that adds `kind` in `family` (null when not offered).
    QPushButton* addButton(WidgetKind kind, WidgetFamily family) const;
    // The preview of `kind` in `family` (null when not offered).
    QLabel* preview(WidgetKind kind, WidgetFamily family) const;
    void setCalendar(const GregorianCalendar& calendar);
    // Draws every preview again from fresh sample entries.
    void redraw();

Q_SIGNALS:
    void addRequested(orvu::WidgetKind kind, orvu::WidgetFamily family);

private:
    struct Offer {
        WidgetKind kind;
        WidgetFamily family;
        QLabel* preview;
        QPushButton* button;
    };

    Environment m_environment;
    std::vector<Offer> m_offers;
};

}  // namespace orvu
