#pragma once

#include <QtWidgets/QWidget>
#include <functional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Inspector/Form/InspectorSaveStatus.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace orvu {

// The top line of an inspector: the caption naming what is inspected (grey,
// 12 points; it gives way first when space runs out), the save status at its
// full size on the trailing side, and the close button ("xmark"). The header
// only shows the status it is given and times nothing: "Saved" stays until
// the caller passes another status. "Not saved — Retry" (red: the change
// was not kept) and "Waiting for Google" (grey: a change kept in the queue;
// a click sends it now) are buttons that call `onRetry`; "Title required" is
// plain text. Main thread only.
//
// Object names: "inspectorCaption", "inspectorStatus" (the status text),
// "inspectorRetry", "inspectorClose".
class InspectorHeader : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 18;
    static constexpr int kInsetBelow = 6;

    InspectorHeader(const QString& caption, InspectorSaveStatus status, std::function<void()> onRetry,
                    std::function<void()> onClose, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setStatus(InspectorSaveStatus status);
    void setTheme(const AppTheme& theme);

    QString caption() const;
    InspectorSaveStatus status() const { return m_status; }
    // The text the status slot shows ("" for idle).
    static QString statusText(InspectorSaveStatus status);

    QLabel* captionLabel() const { return m_caption; }
    QLabel* statusLabel() const { return m_statusText; }
    QPushButton* retryButton() const { return m_retry; }
    QToolButton* closeButton() const { return m_close; }

private:
    InspectorSaveStatus m_status = InspectorSaveStatus::idle;
    AppTheme m_theme = AppTheme::fallback();
    QLabel* m_caption = nullptr;
    QLabel* m_statusText = nullptr;
    QPushButton* m_retry = nullptr;
    QToolButton* m_close = nullptr;
};

}  // namespace orvu
