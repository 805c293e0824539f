#pragma once

#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;

namespace orvu {

// The colour dot of the calendar and list pickers: a 10 by 10 point image
// with an 8-point circle of `color` and 1 point of transparent margin,
// drawn at `devicePixelRatio`. It is a full-colour image: menus and buttons
// show it as it is and never tint it.
QPixmap inspectorColorDot(const QColor& color, double devicePixelRatio = 2.0);
// The same dot as an icon (its normal, active and disabled modes all keep the
// colour).
QIcon inspectorColorDotIcon(const QColor& color);

// A colour dot and a title 5 points apart, vertically centred: the face of a
// calendar or task-list popup, or the choice itself where it cannot change.
// A title longer than the row's width wraps.
//
// Object names: "swatchDot", "swatchTitle".
class InspectorSwatchTitle : public QWidget {
    Q_OBJECT

public:
    InspectorSwatchTitle(const QString& title, const QColor& color, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setColor(const QColor& color);
    void setTheme(const AppTheme& theme);
    QColor color() const { return m_color; }
    QString title() const;

private:
    QColor m_color;
    QLabel* m_dot = nullptr;
    QLabel* m_title = nullptr;
};

}  // namespace orvu
