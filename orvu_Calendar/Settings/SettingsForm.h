#pragma once

#include <QtCore/QMargins>
#include <QtWidgets/QScrollArea>

class QVBoxLayout;

namespace orvu {

class SettingsFormScrollConfigurator;
class SettingsSection;

// The look every settings pane's form shares: a frameless scroll area that
// draws nothing of its own over the window's background, a vertical scroller
// always shown at the edge and never a horizontal one, the document held to
// the viewport's width (SettingsFormScrollConfigurator), 12 points above the
// content, 10 at the sides and 24 below it, text at 13 points. Applying it
// twice changes nothing more. Main thread only.
void settingsPaneFormStyle(QScrollArea& form);

// A settings pane: a column of rows and sections from the top, in the shared
// form look (settingsPaneFormStyle). Panes put a SettingsScrollableHeader
// first, then their sections, and their less used sections in a
// SettingsAdvanced group; the form owns what is added to it.
//
//   auto* form = new SettingsForm(parent);
//   form->addRow(new SettingsScrollableHeader(tr("Tasks"), tr("…"), QStringLiteral("checklist")));
//   SettingsSection* lists = form->addSection(tr("Lists"));
//   lists->addRow(tr("Default list"), picker);
class SettingsForm : public QScrollArea {
    Q_OBJECT
public:
    static constexpr QMargins kContentMargins{10, 12, 10, 24};
    static constexpr int kSpacing = 16;
    static constexpr double kFontSize = 13;

    explicit SettingsForm(QWidget* parent = nullptr);

    // The scrolled column (the scroll area's widget).
    QWidget* document() const { return widget(); }
    // Appends `row` below what the form holds, at the full width.
    void addRow(QWidget* row);
    // Appends a new section with a header of `title` (none when empty).
    SettingsSection* addSection(const QString& title = {});
    // Appends a new section under `header` (a SettingsLabel, say).
    SettingsSection* addSection(QWidget* header);

    SettingsFormScrollConfigurator* configurator() const { return m_configurator; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* m_column = nullptr;
    SettingsFormScrollConfigurator* m_configurator = nullptr;
};

}  // namespace orvu
