#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

#include "OrvuUI/Theme/AppTheme.h"

namespace orvu {

// One reply or ignore control of an invitation row. A pill: the symbol
// (7 pt bold) and, unless icon-only, the title (10 pt medium) in the tint,
// 6 pt of side padding, on a capsule of the tint at 12 %. A round button
// (the occurrences' controls): the symbol (8 pt bold) padded 4 pt on a
// circle of the tint at 12 %. Titles are fixed texts, also the tooltip and
// accessible name. Main thread only.
class InvitationPill : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { accept, maybe, decline, ignore };
    enum class Shape { pill, round };

    InvitationPill(Kind kind, Shape shape, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // "Accept", "Maybe", "Decline", "Ignore".
    static QString title(Kind kind);
    // "accepted", "tentative", "declined"; empty for ignore.
    static QString status(Kind kind);

    void setTheme(const AppTheme& theme);
    void setIconOnly(bool iconOnly);
    bool isIconOnly() const { return m_iconOnly; }

    // The width the pill takes with its title (or without, icon-only).
    static double pillWidth(const AppTypography& typography, Kind kind, bool iconOnly);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor tint() const;

    Kind m_kind;
    Shape m_shape;
    AppTheme m_theme = AppTheme::fallback();
    bool m_iconOnly = false;
};

// The row of pills under an invitation: Accept, Maybe, Decline and, when
// asked for, Ignore, `spacing` apart. When the titled row does not fit the
// width it is given (measured with QFontMetricsF), Ignore shows only its
// symbol; the others keep their titles.
class InvitationPillBar : public QWidget {
    Q_OBJECT
public:
    InvitationPillBar(bool withIgnore, double spacing, QWidget* parent = nullptr);

    void setTheme(const AppTheme& theme);
    // The width of the titled row.
    static double titledWidth(const AppTypography& typography, bool withIgnore, double spacing);
    InvitationPill* pill(InvitationPill::Kind kind) const;
    bool ignoreIsIconOnly() const;

Q_SIGNALS:
    void responded(const QString& status);
    void ignoreClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    bool m_withIgnore;
    double m_spacing;
    AppTheme m_theme = AppTheme::fallback();
    std::vector<InvitationPill*> m_pills;
};

}  // namespace orvu
