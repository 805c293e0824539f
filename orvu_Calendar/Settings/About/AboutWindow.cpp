/*
 * Builds a small fixed-size window once in its constructor and restyles it in place from then on.
 * Presenting it, an explicit refresh and a write to either of two stored keys all lead to the same
 * restyling step, which reads the theme, sets fonts and colours, redraws the icon if needed and
 * fits the height last. The licences sheet is made on demand as a child of the window, at most one
 * being tracked at a time.
 */
#include "orvu_Calendar/Settings/About/AboutWindow.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <utility>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuUI/Theme/AppearanceMode.h"
#include "orvu_Calendar/Services/ExternalLinks.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsModel.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Shared/WindowPlacement.h"

namespace orvu {

namespace {

constexpr int kMarginSide = 40;
constexpr int kMarginTop = 36;
constexpr int kMarginBottom = 28;
constexpr double kNameFontSize = 28;
constexpr double kCalloutFontSize = 12;
constexpr double kButtonFontSize = 13;
constexpr int kLicensesSheetWidth = 440;
constexpr int kLicensesSheetHeight = 520;

// A value of nothing but spaces counts as empty; any other is returned untrimmed, exactly as
// given.
QString orFallback(const QString& value, const char* fallback) {
    return value.trimmed().isEmpty() ? QString::fromLatin1(fallback) : value;
}

// Starts from the label's current palette, so roles other than these two keep their colours.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

}  // namespace

AboutWindow::AboutWindow(Environment environment, QWidget* parent)
    : QWidget(parent, Qt::Window), m_env(std::move(environment)) {
    setObjectName(QString::fromLatin1(kObjectName));
    setWindowTitle(tr("About Orvu"));
    // Leaves this window out of the windows Qt counts when it decides whether closing the last one
    // ends the application.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMarginSide, kMarginTop, kMarginSide, kMarginBottom);
    // With no spacing of its own, the layout takes its gaps from the addSpacing() calls, so each
    // row can have a different distance from the one above.
    layout->setSpacing(0);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("aboutIcon"));
    m_icon->setFixedSize(kIconSize, kIconSize);
    m_icon->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);

    // Name, version and build are the application's own words: never translated.
    m_name = new QLabel(orFallback(m_env.name, kFallbackName), this);
    m_name->setObjectName(QStringLiteral("aboutName"));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setWordWrap(true);
    layout->addSpacing(18);
    layout->addWidget(m_name);

    m_tagline = new QLabel(tr("A calendar that helps you plan, focus and finish."), this);
    m_tagline->setObjectName(QStringLiteral("aboutTagline"));
    m_tagline->setAlignment(Qt::AlignCenter);
    m_tagline->setWordWrap(true);
    layout->addSpacing(6);
    layout->addWidget(m_tagline);

    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    // Each caption is also kept in m_captions, which is how applyTheme() finds it; a caption made
    // without this helper would keep the default font and colour.
    const auto caption = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_captions.append(label);
        return label;
    };
    m_version = new QLabel(orFallback(m_env.version, kFallbackVersion), this);
    m_version->setObjectName(QStringLiteral("aboutVersion"));
    m_build = new QLabel(orFallback(m_env.build, kFallbackBuild), this);
    m_build->setObjectName(QStringLiteral("aboutBuild"));
    m_build->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_build->setCursor(Qt::IBeamCursor);
    grid->addWidget(caption(tr("Version")), 0, 0);
    grid->addWidget(m_version, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(caption(tr("Build")), 1, 0);
    grid->addWidget(m_build, 1, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // Equal stretches on both sides keep the grid centred at its natural width, so the captions
    // stay next to their values.
    auto* gridRow = new QHBoxLayout();
    gridRow->addStretch();
    gridRow->addLayout(grid);
    gridRow->addStretch();
    layout->addSpacing(24);
    layout->addLayout(gridRow);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    m_website = new QPushButton(tr("Website"), this);
    m_website->setObjectName(QStringLiteral("aboutWebsite"));
    m_website->setAutoDefault(false);
    // The address is filtered once here, and the click handler captures the filtered copy, so the
    // tooltip, the visibility and the opened link agree.
    const QUrl website = shownWebsite(m_env.website);
    m_website->setVisible(!website.isEmpty());
    m_website->setToolTip(website.toString());
    connect(m_website, &QPushButton::clicked, this, [this, website] {
        if (website.isEmpty()) return;
        // A supplied opener replaces the default one entirely, but it too gets only an address
        // that passed shownWebsite().
        if (m_env.openLink)
            m_env.openLink(website);
        else
            openExternalLink(website);
    });
    m_licenses = new QPushButton(tr("Licenses"), this);
    m_licenses->setObjectName(QStringLiteral("aboutLicenses"));
    m_licenses->setAutoDefault(false);
    connect(m_licenses, &QPushButton::clicked, this, &AboutWindow::showLicenses);
    buttons->addStretch();
    buttons->addWidget(m_website);
    buttons->addWidget(m_licenses);
    buttons->addStretch();
    layout->addSpacing(18);
    layout->addLayout(buttons);

    // The shared pointer in m_env keeps the defaults alive as long as the window, and the
    // connection ends with the window because it is the context object. Writes to other keys cause
    // no restyling.
    if (m_env.defaults)
        connect(m_env.defaults.get(), &UserDefaults::changed, this, [this](const QString& key) {
            if (key == QLatin1String(AppearanceModes::storageKey) ||
                key == QLatin1String(GeneralSettingsModel::kAppIconStyleKey))
                applyTheme();
        });
    // Must come after all the widgets are made: it uses the labels, captions and buttons without
    // null checks, and it measures the finished layout.
    applyTheme();
}

AboutWindow::~AboutWindow() = default;

// All three tests are needed: a URL can be valid with another scheme, and an https URL can be
// valid with no host. An empty result is what hides the button.
QUrl AboutWindow::shownWebsite(const QUrl& website) {
    if (!website.isValid() || website.scheme() != QLatin1String("https") || website.host().isEmpty())
        return {};
    return website;
}

void AboutWindow::refreshLook() {
    applyTheme();
}

void AboutWindow::present() {
    // The scheme or the style may have changed while the window was closed.
    applyTheme();
    // A window not on screen opens centred on the window it belongs to.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    // Read before show(), since the window counts as visible afterwards and the second centring
    // would be skipped. A window already on screen is not moved.
    const bool opening = !isVisible();
    if (opening) WindowPlacement::centreOver(this, over);
    show();
    // Centred again with the frame the window system gave it.
    if (opening) WindowPlacement::centreOver(this, over);
    raise();
    activateWindow();
    // The menu that asked for it closes after this and gives the activation
    // back to its own window: the window comes to the front once more then.
    QTimer::singleShot(0, this, [this] {
        // The window may have been closed before the timer fires. If it was destroyed, the call is
        // dropped, because the window is the timer's context object.
        if (!isVisible()) return;
        raise();
        activateWindow();
    });
}

void AboutWindow::showLicenses() {
    // A sheet still open is brought forward instead of a second one being made. The QPointer also
    // reads null if the sheet was deleted without being dismissed first.
    if (m_licensesSheet) {
        m_licensesSheet->raise();
        return;
    }
    // Without a supplied list the bundled licences are used; a supplied but empty list is still
    // passed on as it is.
    auto* sheet = m_env.licenses ? new OpenSourceLicensesView(*m_env.licenses, this)
                                 : new OpenSourceLicensesView(OpenSourceLicense::allLicenses(), this);
    sheet->setObjectName(QStringLiteral("aboutLicensesSheet"));
    sheet->setFixedSize(kLicensesSheetWidth, kLicensesSheetHeight);
    // Blocks input to this window while the sheet is open, but leaves the application's unrelated
    // windows usable.
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_licensesSheet = sheet;
    // However it is dismissed (its "Done", Escape, the window manager), the
    // sheet goes, so the next "Licenses" opens a fresh one.
    connect(sheet, &QDialog::finished, this, [this, sheet] {
        // Cleared at once, since the deletion below waits for the event loop and licensesSheet()
        // must not return a dismissed sheet meanwhile. The comparison keeps a newer sheet's
        // pointer untouched. Qt allows deleteLater() to be called more than once, so it can stand
        // beside WA_DeleteOnClose.
        if (m_licensesSheet == sheet) m_licensesSheet = nullptr;
        sheet->deleteLater();
    });
    // Returns immediately rather than waiting for the sheet to be dismissed, which is why the
    // clean-up hangs on the finished signal.
    sheet->open();
}

void AboutWindow::applyTheme() {
    // Everything below reads m_theme, so it is refreshed first. Without a systemIsDark callback
    // the desktop counts as light.
    m_theme = SettingsWindow::windowTheme(m_env.defaults.get(), m_env.systemIsDark && m_env.systemIsDark());
    const AppThemePalette& colors = m_theme.palette;
    // Built from the application's palette rather than the window's own, so repeated restyling
    // does not pile one theme on another.
    setPalette(themedPalette(QGuiApplication::palette(), m_theme, colors.canvas));
    setAutoFillBackground(true);
    const AppTypography& type = m_theme.typography;
    setFont(type.font(kButtonFontSize, QFont::Normal));
    m_name->setFont(type.font(kNameFontSize, QFont::Bold));
    setTextColor(m_name, colors.textPrimary);
    m_tagline->setFont(type.font(kCalloutFontSize, QFont::Normal));
    setTextColor(m_tagline, colors.textSecondary);
    for (QLabel* label : m_captions) {
        label->setFont(type.font(kCalloutFontSize, QFont::Normal));
        setTextColor(label, colors.textPrimary);
    }
    m_version->setFont(type.font(kCalloutFontSize, QFont::Normal, FontDesign::monospaced));
    setTextColor(m_version, colors.accent);
    m_build->setFont(type.font(kCalloutFontSize, QFont::Normal, FontDesign::monospaced));
    setTextColor(m_build, colors.textSecondary);
    for (QPushButton* button : {m_website, m_licenses}) button->setMinimumHeight(28);
    refreshIcon();
    // Last, because the new fonts change how the name and tagline wrap and so how tall the content
    // is.
    fitHeight();
}

void AboutWindow::refreshIcon() {
    const bool dark = m_theme.scheme == ColorScheme::dark;
    const QString style =
        m_env.defaults ? m_env.defaults->string(QString::fromLatin1(GeneralSettingsModel::kAppIconStyleKey))
                             .value_or(QString())
                       : QString();
    // Skips the scaling when neither input changed. The optional starts empty and equals no pair,
    // so the first call draws. A different image for the same scheme and style would not be picked
    // up.
    if (m_iconDrawnFor == std::pair(dark, style)) return;
    m_iconDrawnFor = std::pair(dark, style);
    QImage image = m_env.icon ? m_env.icon(dark) : QImage();
    // Drawn at twice the size, so it stays sharp on a scaled screen.
    constexpr int kScale = 2;
    QPixmap pixmap;
    if (!image.isNull()) {
        // The target is 256 by 256 pixels. An image of 512 by 256 becomes 256 by 128 and, at a
        // pixel ratio of 2, shows as 128 by 64, centred by the label's alignment.
        pixmap = QPixmap::fromImage(image.scaled(kIconSize * kScale, kIconSize * kScale, Qt::KeepAspectRatio,
                                                 Qt::SmoothTransformation));
    } else {
        pixmap = QGuiApplication::windowIcon().pixmap(QSize(kIconSize, kIconSize), kScale);
    }
    // Without the ratio the pixmap would count as twice its intended size and overflow the fixed
    // 128-point label.
    pixmap.setDevicePixelRatio(kScale);
    m_icon->setPixmap(pixmap);
}

void AboutWindow::fitHeight() {
    // The width is fixed before the height is measured, since wrapped text depends on it: 320 less
    // two side margins of 40 leaves 240 for the text.
    setFixedWidth(kWidth);
    if (QLayout* content = layout()) {
        // Makes the layout take in pending changes, such as new fonts, before it is asked for its
        // size.
        content->activate();
        // The word-wrapped labels make the height depend on the width, so the plain size hint
        // serves only a layout without such items. Both totals include the margins.
        setFixedHeight(content->hasHeightForWidth() ? content->totalHeightForWidth(kWidth)
                                                    : content->totalSizeHint().height());
    }
}

}  // namespace orvu
