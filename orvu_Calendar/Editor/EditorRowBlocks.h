#pragma once

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"

class QLabel;
class QPushButton;

namespace orvu {

// The small rows the editor's sections share, so collapsed options,
// expanded headers and permission requests line up down the form. They keep
// no state: texts, icons and actions come from the section using them.

// The icon column of the editor's rows: 18 at the standard text scale (16 to
// 26 from compact to huge).
double editorIconColumnWidth(const AppTypography& typography);
// How far a permission prompt's text is indented: the icon column and the
// row spacing, 28 at the standard scale.
double editorPromptIndent(const AppTypography& typography);

// The notes editor reports its text height; several reports resolve to the
// largest, and the editor starts from 44.
struct NotesHeight {
    static constexpr double kDefault = 44;
    static double reduce(double accumulated, double next) { return accumulated < next ? next : accumulated; }
};

// A collapsed section: icon, title (one line), an optional detail (at most
// two lines, none when empty) and a chevron; a click runs the section's
// action. Painted as one flat button whose accessible name the caller gives.
class EventEditorDisclosureRow : public QAbstractButton {
    Q_OBJECT

public:
    EventEditorDisclosureRow(QString icon, QString title, std::optional<QString> detail,
                             const QString& accessibilityLabel, std::function<void()> action,
                             QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    void setDetail(std::optional<QString> detail);
    bool showsDetail() const { return m_detail && !m_detail->isEmpty(); }
    // The detail's lines at the current width (0 without one, at most 2).
    int detailLineCount() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList detailLines(int width) const;
    double textWidth(int width) const;

    QString m_icon;
    QString m_title;
    std::optional<QString> m_detail;
    AppTheme m_theme = AppTheme::fallback();
};

// The header of an expanded section: icon in the icon column and a title in
// 11-point medium type. It has no action.
class EventEditorExpandedSectionHeader : public QWidget {
    Q_OBJECT

public:
    EventEditorExpandedSectionHeader(const QString& icon, const QString& title, QWidget* parent = nullptr);
    void setTheme(const AppTheme& theme);

private:
    QString m_iconName;
    QLabel* m_icon;
    QLabel* m_title;
};

// An inline request for a permission: a title, an explanation that wraps as
// far as it needs, and a small button at the top on the trailing side; the
// text is indented to where the icon rows' titles start.
//
// Object names: "promptTitle", "promptDetail", "promptButton".
class EventEditorPermissionPromptRow : public QWidget {
    Q_OBJECT

public:
    EventEditorPermissionPromptRow(const QString& title, const QString& detail, const QString& buttonTitle,
                                   std::function<void()> action, QWidget* parent = nullptr);
    void setTheme(const AppTheme& theme);

private:
    QLabel* m_title;
    QLabel* m_detail;
    QPushButton* m_button;
};

}  // namespace orvu
