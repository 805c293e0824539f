#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QDialog>
#include <optional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;

namespace orvu {

// One open-source package the program is built with, and its licence.
struct OpenSourceLicense {
    QString name;  // unique within the list; the list's identity
    QString version;
    QString url;
    QString license;
    QString text;
    std::optional<QString> usedIn;

    // Version, licence and use, the empty ones left out, joined by " · ".
    QString summaryLine() const;
    // The home page, when `url` is an http or https address.
    std::optional<QUrl> link() const;

    bool operator==(const OpenSourceLicense&) const = default;

    // A JSON array of objects with the string keys "name", "version", "url",
    // "license", "text" and an optional string-or-null "usedIn"; other keys
    // are ignored. Anything else (not an array, a missing key, a wrong type)
    // gives the empty list, never a partial one.
    static QList<OpenSourceLicense> decode(const QByteArray& json);
    // The bundled list, read and decoded on first use and kept for the run;
    // a missing or unreadable resource gives the empty list.
    static const QList<OpenSourceLicense>& allLicenses();
    static constexpr const char* kResourcePath = ":/orvu/OpenSourceLicenses.json";
};

// The sheet listing the packages; choosing one shows its page with its home
// page link (opened only as http or https) and its selectable licence text.
// "Done" closes the sheet and returns it to the list. Main thread only.
class OpenSourceLicensesView : public QDialog {
    Q_OBJECT
public:
    explicit OpenSourceLicensesView(QList<OpenSourceLicense> licenses = OpenSourceLicense::allLicenses(),
                                    QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    void showDetail(int row);
    void showList();
    bool isShowingDetail() const;
    QLabel* detailLink() const { return m_link; }
    QPlainTextEdit* detailText() const { return m_text; }

private:
    QList<OpenSourceLicense> m_licenses;
    QStackedWidget* m_pages = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_detailTitle = nullptr;
    QLabel* m_link = nullptr;
    QPlainTextEdit* m_text = nullptr;
};

}  // namespace orvu
