/*
 * Lays its content out in one row without margins, rounding the spacing to a whole number, so a
 * container made with 7.6 reports a spacing of 8.
 */
#include "orvu_Calendar/MainWindow/GlassContainer.h"

#include <QtWidgets/QHBoxLayout>
#include <cmath>

namespace orvu {

GlassContainer::GlassContainer(double spacing, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(static_cast<int>(std::lround(spacing)));
    setAutoFillBackground(false);
}

void GlassContainer::addContent(QWidget* content) {
    layout()->addWidget(content);
}

double GlassContainer::spacing() const {
    return layout()->spacing();
}

}  // namespace orvu
