/*
 * Decodes a JSON list of software packages and shows it in a dialog with two stacked pages, a list
 * and a detail page. allLicenses() feeds decode() from a bundled resource and is the dialog's
 * default input. Activating a row passes its number to showDetail(), which indexes m_licenses, so
 * rows and entries must stay in the same order. The stack's current page is the only record of
 * what is showing, and the Back button's visibility follows its change signal.
 */
#include "orvu_Calendar/Shared/OpenSourceLicenses.h"

#include <QtCore/QFile>
#include <QtCore/QUrl>
#include <QtGui/QFontDatabase>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <nlohmann/json.hpp>

#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {

namespace {

// Reports an absent key and a non-string value alike by throwing, which decode() turns into an
// empty result. An empty string is accepted.
QString requiredString(const nlohmann::json& object, const char* key) {
    const auto& value = object.at(key);  // throws when absent
    if (!value.is_string()) throw std::invalid_argument(key);
    return QString::fromStdString(value.get<std::string>());
}

}  // namespace

// With version "1.2", license "MIT" and no usedIn, the result is "1.2 · MIT".
QString OpenSourceLicense::summaryLine() const {
    QStringList parts;
    for (const QString& part : {version, license, usedIn.value_or(QString())}) {
        if (!part.isEmpty()) parts.append(part);
    }
    return parts.join(QStringLiteral(" \u00B7 "));
}

std::optional<QUrl> OpenSourceLicense::link() const {
    // Strict parsing leaves a malformed address invalid instead of repairing it.
    const QUrl parsed(url, QUrl::StrictMode);
    if (url.isEmpty() || !isOpenableLink(parsed, true) || parsed.scheme() == QLatin1String("mailto"))
        return std::nullopt;
    return parsed;
}

QList<OpenSourceLicense> OpenSourceLicense::decode(const QByteArray& json) {
    try {
        const auto document = nlohmann::json::parse(json.constBegin(), json.constEnd());
        if (!document.is_array()) return {};
        QList<OpenSourceLicense> licenses;
        for (const auto& element : document) {
            // Returning here discards the entries already gathered, so one bad element empties the
            // whole result.
            if (!element.is_object()) return {};
            OpenSourceLicense license{requiredString(element, "name"), requiredString(element, "version"),
                                      requiredString(element, "url"),  requiredString(element, "license"),
                                      requiredString(element, "text"), std::nullopt};
            // An absent key and an explicit null both leave usedIn unset; an empty string is
            // stored but skipped by summaryLine().
            if (const auto used = element.find("usedIn"); used != element.end() && !used->is_null()) {
                if (!used->is_string()) return {};
                license.usedIn = QString::fromStdString(used->get<std::string>());
            }
            licenses.append(std::move(license));
        }
        return licenses;
    } catch (const std::exception&) {
        return {};
    }
}

const QList<OpenSourceLicense>& OpenSourceLicense::allLicenses() {
    // The lambda runs once, so an empty list from a failed read is kept as well and the file is
    // not tried again.
    static const QList<OpenSourceLicense> licenses = [] {
        QFile file(QString::fromLatin1(kResourcePath));
        if (!file.open(QIODevice::ReadOnly)) return QList<OpenSourceLicense>();
        return decode(file.readAll());
    }();
    return licenses;
}

OpenSourceLicensesView::OpenSourceLicensesView(QList<OpenSourceLicense> licenses, QWidget* parent)
    : QDialog(parent), m_licenses(std::move(licenses)) {
    setWindowTitle(tr("Open Source Licenses"));
    resize(440, 520);
    auto* column = new QVBoxLayout(this);

    auto* toolbar = new QHBoxLayout;
    auto* back = new QPushButton(tr("Back"), this);
    back->setFlat(true);
    connect(back, &QPushButton::clicked, this, &OpenSourceLicensesView::showList);
    toolbar->addWidget(back);
    toolbar->addStretch(1);
    auto* heading = new QLabel(tr("Open Source Licenses"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    toolbar->addWidget(heading);
    toolbar->addStretch(1);
    auto* done = new QPushButton(tr("Done"), this);
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, [this] {
        showList();
        accept();
    });
    toolbar->addWidget(done);
    column->addLayout(toolbar);

    m_pages = new QStackedWidget(this);
    m_list = new QListWidget(m_pages);
    for (const auto& license : m_licenses) {
        // The line break puts the summary under the name; the accessible text below carries the
        // name alone.
        auto* item = new QListWidgetItem(license.name + QLatin1Char('\n') + license.summaryLine(), m_list);
        item->setData(Qt::AccessibleTextRole, license.name);
    }
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showDetail(m_list->row(item)); });
    // The order of adding fixes the page numbers: the list is 0 and the detail page 1, as
    // showList(), showDetail() and isShowingDetail() assume.
    m_pages->addWidget(m_list);

    auto* detail = new QWidget(m_pages);
    auto* detailColumn = new QVBoxLayout(detail);
    detailColumn->setSpacing(12);
    m_detailTitle = new QLabel(detail);
    m_detailTitle->setFont(bold);
    detailColumn->addWidget(m_detailTitle);
    m_link = new QLabel(detail);
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label must not open links itself, or linkActivated would not be emitted and
    // openExternalLink() would be bypassed.
    m_link->setOpenExternalLinks(false);
    connect(m_link, &QLabel::linkActivated, this,
            [](const QString& target) { openExternalLink(QUrl(target, QUrl::StrictMode), true); });
    detailColumn->addWidget(m_link);
    m_text = new QPlainTextEdit(detail);
    m_text->setReadOnly(true);
    // This has to follow setReadOnly(), which sets interaction flags of its own and would drop
    // selection by keyboard.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    detailColumn->addWidget(m_text, 1);
    m_pages->addWidget(detail);
    column->addWidget(m_pages, 1);

    connect(m_pages, &QStackedWidget::currentChanged, back,
            [this, back] { back->setVisible(isShowingDetail()); });
    // Adding the first page made it current before the connection above existed, so the initial
    // state is set by hand.
    back->setVisible(false);
}

void OpenSourceLicensesView::showDetail(int row) {
    // QListWidget::row() gives -1 for an item it does not hold; such a row leaves the current page
    // as it is.
    if (row < 0 || row >= m_licenses.size()) return;
    const auto& license = m_licenses.at(row);
    m_detailTitle->setText(license.name);
    if (const auto link = license.link()) {
        // Both values go into one arg() call: with chained calls, a percent escape such as "%20"
        // in the address could be taken for a place marker. Escaping keeps quotes and ampersands
        // from breaking the markup.
        m_link->setText(
            QStringLiteral("<a href=\"%1\">%2</a>")
                .arg(link->toString(QUrl::FullyEncoded).toHtmlEscaped(), license.url.toHtmlEscaped()));
        m_link->show();
    } else {
        // The label is reused for each package, so the previous link is removed.
        m_link->clear();
        m_link->hide();
    }
    m_text->setPlainText(license.text);
    // The page is switched last, once its contents belong to the chosen package.
    m_pages->setCurrentIndex(1);
}

void OpenSourceLicensesView::showList() {
    m_pages->setCurrentIndex(0);
}

bool OpenSourceLicensesView::isShowingDetail() const {
    return m_pages->currentIndex() == 1;
}

}  // namespace orvu
