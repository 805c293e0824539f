#include "orvu_Calendar/Settings/SettingsFormScrollConfigurator.h"

#include <QtCore/QEvent>
#include <QtWidgets/QScrollArea>
#include <cmath>

namespace orvu {

SettingsFormScrollConfigurator::SettingsFormScrollConfigurator(QScrollArea* form)
    : QObject(form), m_form(form), m_viewport(form->viewport()) {
    m_viewport->installEventFilter(this);
    watchDocument();
}

double SettingsFormScrollConfigurator::fittedWidth(double documentWidth, double viewportWidth) {
    if (!(viewportWidth > 0)) return documentWidth;
    return std::abs(documentWidth - viewportWidth) > kWidthTolerance ? viewportWidth : documentWidth;
}

void SettingsFormScrollConfigurator::watchDocument() {
    QWidget* document = m_form->widget();
    if (document == m_document) return;
    if (m_document) m_document->removeEventFilter(this);
    m_document = document;
    if (m_document) m_document->installEventFilter(this);
}

void SettingsFormScrollConfigurator::apply() {
    watchDocument();
    if (!m_document || !m_viewport || m_applying) return;
    m_applying = true;
    const int width = static_cast<int>(std::lround(fittedWidth(m_document->width(), m_viewport->width())));
    int height =
        m_document->hasHeightForWidth() ? m_document->heightForWidth(width) : m_document->sizeHint().height();
    height = std::max(height, m_document->minimumSizeHint().height());
    if (m_document->size() != QSize(width, height)) m_document->resize(width, height);
    m_applying = false;
}

bool SettingsFormScrollConfigurator::eventFilter(QObject* watched, QEvent* event) {
    // The viewport hears of a new size of the form and, having no layout,
    // of a new size hint of the document; the document of its own changes.
    const QEvent::Type type = event->type();
    const bool viewport = watched == m_viewport;
    if (viewport && type == QEvent::ChildAdded) watchDocument();
    if ((viewport && (type == QEvent::Resize || type == QEvent::LayoutRequest)) ||
        (watched == m_document && (type == QEvent::LayoutRequest || type == QEvent::Show)))
        apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace orvu
