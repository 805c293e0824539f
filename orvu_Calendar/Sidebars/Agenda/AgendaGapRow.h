#pragma once

#include <QtWidgets/QWidget>
#include <memory>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaServices.h"
#include "orvu_Calendar/Focus/Planning/FocusTimeSlot.h"
#include "orvu_Calendar/Sidebars/Kit/AgendaContext.h"

class QLabel;

namespace orvu {

class SidebarActionButton;

// A free stretch of today inside a dashed outline, with a Focus button that
// asks for a focus block in exactly that stretch. The text takes the first
// arrangement that fits the row's width, measured with the font's metrics:
// wide (the full text on one line, the button at the end), short (the bare
// range in place of "… · 1 hr free"), then stacked (the full text wrapping
// above the button). Main thread only.
class AgendaGapRow : public QWidget {
    Q_OBJECT
public:
    enum class Arrangement { wide, brief, stacked };

    static constexpr int kTopBottomPadding = 6;
    static constexpr int kLeadingPadding = 12;
    static constexpr int kTrailingPadding = 10;
    static constexpr double kSpacing = 6;
    static constexpr double kMinimumGap = 4;

    // The first arrangement whose line fits `width` (the row's whole width):
    // text, 6, at least 4, 6, then the button, inside the row's padding.
    static Arrangement arrangementFor(double width, double fullTextWidth, double shortTextWidth,
                                      double buttonWidth);

    AgendaGapRow(std::shared_ptr<const AgendaServices> services, const AppTheme& theme,
                 QWidget* parent = nullptr);

    void setGap(const FocusTimeSlot& gap, const AgendaContext& context);
    void setTheme(const AppTheme& theme);

    const FocusTimeSlot& gap() const { return m_gap; }
    Arrangement arrangement() const { return m_arrangement; }
    QString shownText() const;
    SidebarActionButton* focusButton() const { return m_focus; }
    // The request the last press of Focus sent.
    const std::optional<AgendaFocusRequest>& lastRequest() const { return m_lastRequest; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;
    Arrangement arrangementAt(int width) const;
    int stackedTextHeight(int width) const;
    void place();
    void requestFocus();

    std::shared_ptr<const AgendaServices> m_services;
    AppTheme m_theme;
    FocusTimeSlot m_gap;
    QString m_full;
    QString m_short;
    Arrangement m_arrangement = Arrangement::wide;
    QLabel* m_text;
    SidebarActionButton* m_focus;
    std::optional<AgendaFocusRequest> m_lastRequest;
};

}  // namespace orvu
