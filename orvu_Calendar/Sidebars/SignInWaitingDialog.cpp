#include "orvu_Calendar/Sidebars/SignInWaitingDialog.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace orvu {

namespace {

QString sidebarText(const char* text) {
    return QCoreApplication::translate("Sidebars", text);
}

}  // namespace

QString SignInWaitingDialog::titleText() {
    return sidebarText("Waiting for sign-in…");
}

QString SignInWaitingDialog::detailText() {
    return sidebarText(
        "Finish signing in to Google in your browser. Orvu continues here once you are done.");
}

SignInWaitingDialog::SignInWaitingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(kObjectName));
    setWindowTitle(sidebarText("Connect Google Calendar"));
    setWindowModality(Qt::WindowModal);
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    m_title = new QLabel(titleText(), this);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);
    m_detail = new QLabel(detailText(), this);
    m_detail->setWordWrap(true);
    m_detail->setMinimumWidth(320);
    layout->addWidget(m_detail);
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0);  // no end known: the browser decides
    busy->setTextVisible(false);
    busy->setMaximumHeight(6);
    layout->addWidget(busy);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    m_cancel = new QPushButton(sidebarText("Cancel"), this);
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace orvu
