#pragma once

#include <QtWidgets/QWidget>

namespace orvu {

class SettingsSectionHeader;

// A pane's SettingsSectionHeader as the first row of its form, so it
// scrolls away with the form: inset 8 points above and below and 10 at the
// sides, no background and no rule. Main thread only.
class SettingsScrollableHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr QMargins kInsets{10, 8, 10, 8};

    SettingsScrollableHeader(const QString& title, const QString& description, const QString& systemImage,
                             QWidget* parent = nullptr);

    SettingsSectionHeader* header() const { return m_header; }

private:
    SettingsSectionHeader* m_header;
};

}  // namespace orvu
