#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QScrollArea;

namespace orvu {

// The width rule of a settings form's scroll area: its document always takes
// the viewport's width (a width within half a point of it is left as it is)
// and the height its layout needs for that width, so rows never scroll
// sideways and the form follows every resize of the pane and every change of
// its content. Owned by the scroll area it watches. Main thread only.
class SettingsFormScrollConfigurator : public QObject {
    Q_OBJECT
public:
    static constexpr double kWidthTolerance = 0.5;

    explicit SettingsFormScrollConfigurator(QScrollArea* form);

    // The width a document of `documentWidth` gets in a viewport of
    // `viewportWidth`: the viewport's when it is positive and differs by more
    // than the tolerance, else the document's own.
    static double fittedWidth(double documentWidth, double viewportWidth);

    // Sizes the form's current document by the rule; nothing without one.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchDocument();

    QScrollArea* m_form;
    QPointer<QWidget> m_viewport;
    QPointer<QWidget> m_document;
    bool m_applying = false;
};

}  // namespace orvu
