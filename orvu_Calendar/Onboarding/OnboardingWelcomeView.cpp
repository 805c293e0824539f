/*
 * Builds the welcome page as one vertical column and keeps its consent line in step with the links
 * that may be shown. The constructor creates the widgets, then calls setLinks, which stores the
 * targets and lets updateConsent rebuild the text and ask ConsentArea to place it. A clicked link
 * carries a short key, which is looked up in m_linkTargets and passed through openLink, so the
 * https test guards both showing and opening. Return, Enter and the button all end in the same
 * clicked handler, which calls m_onBegin.
 */
#include "orvu_Calendar/Onboarding/OnboardingWelcomeView.h"

#include <QtGui/QDesktopServices>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "orvu_Calendar/Onboarding/OnboardingButtons.h"
#include "orvu_Calendar/Runtime/AppBuildConfig.h"

namespace orvu {
namespace {

constexpr int kIconSize = 100;
constexpr int kIconTopMargin = 74;
constexpr int kGreetingTopMargin = 18;
constexpr int kSubtitleTopMargin = 8;
constexpr int kMinimumFlexibleSpace = 16;
constexpr int kButtonTopMargin = 16;
constexpr int kButtonMaximumWidth = 308;
constexpr int kConsentMargin = 20;
constexpr int kConsentMinimumHeight = 32;
constexpr int kConsentSpacing = 3;
constexpr int kSideMargin = 20;
constexpr int kProgressTopMargin = 15;
constexpr int kWelcomeStep = 1;

// These keys are the href values in the links label. The real addresses stay in m_linkTargets, so
// the markup never holds a URL and a click is matched by comparing keys.
const QString kTermsKey = QStringLiteral("terms");
const QString kPrivacyKey = QStringLiteral("privacy");

QString onboardingText(const char* english) {
    return localized("Onboarding", QString::fromUtf8(english));
}

bool isOpenable(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QLabel* textLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Plain text keeps caller and translated text from being read as markup. The subtitle and the
    // links label switch to rich text afterwards and therefore escape what they insert.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// The consent text and the links row: one row when both fit side by side at
// their natural width, else two centred lines with the links on the second.
// At least 32 high, its content centred vertically.
class ConsentArea : public QWidget {
public:
    // The labels become children of this area, which then owns them through Qt's parent link.
    // Wrapping is turned off so that sizeHint() gives the width of the unwrapped text, which the
    // row test depends on.
    ConsentArea(QLabel* text, QLabel* links, QWidget* parent)
        : QWidget(parent), m_text(text), m_links(links) {
        m_text->setParent(this);
        m_links->setParent(this);
        m_text->setWordWrap(false);
        m_links->setWordWrap(false);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // With both labels 14 high, one row needs 14 and two rows need 14 + 3 + 14 = 31, so either
        // way the result is 32. Larger fonts go beyond the minimum.
        return std::max(kConsentMinimumHeight, contentHeight(fitsOneRow(width)));
    }
    QSize sizeHint() const override { return {oneRowWidth(), heightForWidth(oneRowWidth())}; }
    QSize minimumSizeHint() const override {
        // The narrowest useful width is that of the wider label, since the two can be stacked.
        const int width = std::max(natural(m_text).width(), natural(m_links).width());
        return {width, heightForWidth(width)};
    }

    void relayout() {
        // updateGeometry() only tells the parent layout that the hints changed. If the area then
        // keeps its size no resize event follows, so the labels are placed here as well.
        updateGeometry();
        place();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        place();
    }

private:
    // isHidden() is true only after an explicit hide, so the labels can be measured before the
    // window is shown. A hidden label counts as 0 × 0 and takes no room in either arrangement.
    static QSize natural(const QLabel* label) { return label->isHidden() ? QSize(0, 0) : label->sizeHint(); }
    int oneRowWidth() const {
        const int gap = m_links->isHidden() ? 0 : kConsentSpacing;
        return natural(m_text).width() + gap + natural(m_links).width();
    }
    bool fitsOneRow(int width) const { return m_links->isHidden() || oneRowWidth() <= width; }
    int contentHeight(bool oneRow) const {
        if (oneRow) return std::max(natural(m_text).height(), natural(m_links).height());
        return natural(m_text).height() + kConsentSpacing + natural(m_links).height();
    }

    void place() {
        const bool oneRow = fitsOneRow(width());
        const QSize text = natural(m_text);
        const QSize links = natural(m_links);
        // Centres the content vertically: 14 high in an area of 32 gives a top of 9.
        const int top = (height() - contentHeight(oneRow)) / 2;
        if (oneRow) {
            const int rowHeight = contentHeight(true);
            // For a text 200 wide and links 80 wide the row is 283. In an area of 500 it starts at
            // 108, and the links start at 108 + 200 + 3 = 311.
            int x = (width() - oneRowWidth()) / 2;
            m_text->setGeometry(x, top + (rowHeight - text.height()) / 2, text.width(), text.height());
            x += text.width() + kConsentSpacing;
            m_links->setGeometry(x, top + (rowHeight - links.height()) / 2, links.width(), links.height());
        } else {
            m_text->setGeometry((width() - text.width()) / 2, top, text.width(), text.height());
            m_links->setGeometry((width() - links.width()) / 2, top + text.height() + kConsentSpacing,
                                 links.width(), links.height());
        }
    }

    QLabel* m_text;
    QLabel* m_links;
};

}  // namespace

OnboardingWelcomeView::Links OnboardingWelcomeView::configuredLinks() {
    return {.terms = QUrl(QString::fromUtf8(app_build::termsURL)),
            .privacy = QUrl(QString::fromUtf8(app_build::privacyURL))};
}

QString OnboardingWelcomeView::defaultSubtitle() {
    return onboardingText("Your Google Calendar.\nAt home on your desktop.");
}

QString OnboardingWelcomeView::defaultJourney() {
    return onboardingText("Connect your account. You're ready.");
}

OnboardingWelcomeView::OnboardingWelcomeView(QString subtitle, QString journey, std::function<void()> onBegin,
                                             const OnboardingPageEnvironment& environment, QWidget* parent)
    : QWidget(parent),
      m_env(environment),
      m_onBegin(std::move(onBegin)),
      m_opener([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    // The page itself must be able to hold the keyboard focus for keyPressEvent to receive Return.
    setFocusPolicy(Qt::StrongFocus);
    const AppTypography& type = m_env.theme.typography;
    const QColor secondary = m_env.theme.palette.textSecondary;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    layout->setSpacing(0);

    // The icon's widget leaves room for its shadow on every side.
    m_icon = new OnboardingAppIcon(kIconSize, m_env, this);
    // Half of what the icon widget adds to the 100 icon. With a hint of 124 this is 12, so the
    // spacing above becomes 62 and the one below 6, which leaves the drawn icon 74 from the top
    // and 18 from the greeting.
    const int shadowRoom = (m_icon->sizeHint().height() - kIconSize) / 2;
    layout->addSpacing(kIconTopMargin - shadowRoom);
    layout->addWidget(m_icon, 0, Qt::AlignHCenter);
    layout->addSpacing(std::max(0, kGreetingTopMargin - shadowRoom));

    QFont greetingFont = type.fontForBaseSize(32, QFont::Normal);
    greetingFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.65);
    auto* greeting =
        textLabel(onboardingText("Welcome to Orvu"), greetingFont, m_env.theme.palette.textPrimary, this);
    greeting->setObjectName(QStringLiteral("onboarding-welcome-greeting"));
    layout->addWidget(greeting);

    layout->addSpacing(kSubtitleTopMargin);
    // Rich text for the 3-point line spacing; the caller's text is escaped.
    auto* subtitleLabel = textLabel(QString(), type.fontForBaseSize(15, QFont::Normal), secondary, this);
    subtitleLabel->setObjectName(QStringLiteral("onboarding-welcome-subtitle"));
    subtitleLabel->setTextFormat(Qt::RichText);
    // Escaping comes before the newlines are replaced; the other way round the <br> tags would be
    // escaped and shown as text.
    subtitleLabel->setText(
        QStringLiteral("<p align=\"center\" style=\"line-height: 3px; "
                       "-qt-line-height-type: line-distance; margin: 0\">%1</p>")
            .arg(subtitle.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
    layout->addWidget(subtitleLabel);

    // This spacer absorbs the spare height, so the journey line, button and consent text sit at
    // the bottom of the page. It keeps at least 16 when space is short.
    layout->addSpacerItem(
        new QSpacerItem(0, kMinimumFlexibleSpace, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* journeyLabel = textLabel(journey, type.fontForBaseSize(14, QFont::Normal), secondary, this);
    journeyLabel->setObjectName(QStringLiteral("onboarding-welcome-journey"));
    layout->addWidget(journeyLabel);

    layout->addSpacing(kButtonTopMargin);
    m_beginButton = new OrvuPrimaryButton(onboardingText("Get Started"), m_env, this);
    m_beginButton->setObjectName(QStringLiteral("onboarding-welcome-start"));
    m_beginButton->setMaximumWidth(kButtonMaximumWidth);
    m_beginButton->setMinimumHeight(OrvuPrimaryButton::kMinimumHeight);
    connect(m_beginButton, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a page built without a callback ignores the
        // click.
        if (m_onBegin) m_onBegin();
    });
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    // The button's stretch of 1000 against 1 gives it nearly the whole row until it reaches its
    // maximum width. The rest is then split evenly: a row of 500 leaves 96 on each side of a 308
    // button.
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_beginButton, 1000);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);

    layout->addSpacing(kConsentMargin);
    const QFont consentFont = type.fontForBaseSize(11, QFont::Normal);
    m_consent = textLabel(QString(), consentFont, secondary, this);
    m_consent->setObjectName(QStringLiteral("onboarding-welcome-consent"));
    m_links = textLabel(QString(), consentFont, secondary, this);
    m_links->setObjectName(QStringLiteral("onboarding-welcome-links"));
    m_links->setTextFormat(Qt::RichText);
    // QLabel emits linkActivated only while it does not open links itself, and that signal is what
    // leads a click to openLink.
    m_links->setOpenExternalLinks(false);
    m_links->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    QPalette linkPalette = m_links->palette();
    linkPalette.setColor(QPalette::Link, secondary);
    linkPalette.setColor(QPalette::LinkVisited, secondary);
    m_links->setPalette(linkPalette);
    connect(m_links, &QLabel::linkActivated, this, [this](const QString& key) {
        if (key == kTermsKey) openLink(m_linkTargets.terms);
        if (key == kPrivacyKey) openLink(m_linkTargets.privacy);
    });
    // Both labels must exist by now because the area measures and adopts them. This is the one
    // place m_consentArea is assigned, which is what makes the downcast in updateConsent valid.
    m_consentArea = new ConsentArea(m_consent, m_links, this);
    m_consentArea->setObjectName(QStringLiteral("onboarding-welcome-consent-line"));
    layout->addWidget(m_consentArea);
    layout->addSpacing(kConsentMargin);

    // The progress marker is not in the layout; it lies over the top of the page and resizeEvent
    // keeps its width equal to the page's.
    auto* progress = new OnboardingPageProgress(kWelcomeStep, this);
    progress->setObjectName(QStringLiteral("onboarding-welcome-progress"));
    progress->setGeometry(0, kProgressTopMargin, width(), OnboardingPageProgress::kFrameHeight);
    m_progress = progress;

    // Comes last because updateConsent uses both labels and the area.
    setLinks(configuredLinks());
}

void OnboardingWelcomeView::setLinks(const Links& links) {
    m_linkTargets = links;
    updateConsent();
}

void OnboardingWelcomeView::updateConsent() {
    const QColor color = m_env.theme.palette.textSecondary;
    const auto link = [&color](const QString& key, const QString& label) {
        // The three-argument arg() fills all places in one pass, so a percent sequence inside a
        // label is not substituted again.
        return QStringLiteral("<a href=\"%1\" style=\"color: %2; text-decoration: underline\">%3</a>")
            .arg(key, color.name(QColor::HexArgb), label.toHtmlEscaped());
    };
    QStringList parts;
    if (isOpenable(m_linkTargets.terms)) parts << link(kTermsKey, onboardingText("Terms of Service"));
    if (isOpenable(m_linkTargets.privacy)) parts << link(kPrivacyKey, onboardingText("Privacy Policy"));
    // One sentence around the documents, in the language's order; the
    // words before the documents lead the line, the documents and the rest
    // follow (on a line of their own where the width asks for two).
    const QString sentence = onboardingText("By continuing, you agree to our %1.");
    // With both links the lead is "By continuing, you agree to our", and the second label reads
    // "Terms of Service and Privacy Policy" followed by the full stop. A translation without the
    // placeholder gives -1 and becomes the lead as a whole, with nothing after the documents.
    const qsizetype at = sentence.indexOf(QStringLiteral("%1"));
    const QString lead = at < 0 ? sentence : sentence.left(at).trimmed();
    const QString rest = at < 0 ? QString() : sentence.mid(at + 2);
    m_consent->setText(lead);
    // A language may put the documents first, which leaves no lead. Hiding the label makes
    // ConsentArea count it as empty.
    m_consent->setHidden(lead.isEmpty());
    // value(0) yields an empty string when neither link can be opened, where parts[0] would be out
    // of range. The whole area is hidden in that case.
    const QString documents =
        parts.size() == 2 ? onboardingText("%1 and %2").arg(parts[0], parts[1]) : parts.value(0);
    m_links->setText(documents + rest.toHtmlEscaped());
    m_consentArea->setVisible(!parts.isEmpty());
    // Must follow the text and visibility changes, since the placement is computed from both.
    static_cast<ConsentArea*>(m_consentArea)->relayout();
}

bool OnboardingWelcomeView::openLink(const QUrl& url) {
    // Tested again here because this method is public and can be given an address that
    // updateConsent never filtered. A true result means the address was accepted, not that a
    // browser opened.
    if (!isOpenable(url)) return false;
    if (m_opener) m_opener(url);
    return true;
}

void OnboardingWelcomeView::setLinkOpenerForTesting(std::function<void(const QUrl&)> opener) {
    m_opener = std::move(opener);
}

void OnboardingWelcomeView::keyPressEvent(QKeyEvent* event) {
    // Key_Enter is the keypad key. Repeats from a held key are left to the base class, so holding
    // Return does not begin more than once. click() runs the button's own handler and does nothing
    // while the button is disabled.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        m_beginButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OnboardingWelcomeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_progress->setGeometry(0, kProgressTopMargin, width(), OnboardingPageProgress::kFrameHeight);
}

}  // namespace orvu
