#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Accounts/MeetingAccountLinks.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvu {

// The video-conferencing section: the conference picker and, for Zoom,
// Teams or a custom link, the pasted-link field and the offer to connect the
// event's account to Zoom or Microsoft.
class EditorVideoSection : public QWidget {
    Q_OBJECT
public:
    using Connect = std::function<QCoro::Task<void>(QString googleAccount)>;
    struct Environment {
        AppTheme theme = AppTheme::fallback();
        // Where the connected Zoom and Microsoft accounts are recorded.
        std::shared_ptr<MeetingAccountLinks::Maps> accountMaps;
        Connect connectZoom;  // may throw; the section only clears its busy flag
        Connect connectMicrosoft;
        std::function<QString(const QString& account)> displayName;  // else the address
    };

    EditorVideoSection(EventEditorModel& model, Environment environment, QWidget* parent = nullptr);

    // The account of the calendar the event is saved to, if any.
    std::optional<QString> eventAccount() const;
    bool isZoomConnectBusy() const { return m_zoomBusy; }
    bool isTeamsConnectBusy() const { return m_teamsBusy; }
    void chooseOption(EventEditorConferenceOption option);
    void connectZoom(const QString& account);
    void connectMicrosoft(const QString& account);
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Provider { zoom, microsoft };
    bool isConnected(Provider provider, const QString& account) const;
    void startConnect(Provider provider, const QString& account);
    static QCoro::Task<void> runConnect(QPointer<EditorVideoSection> self, Connect connect, QString account,
                                        Provider provider);

    QPointer<EventEditorModel> m_model;
    Environment m_env;
    bool m_zoomBusy = false;
    bool m_teamsBusy = false;
    QComboBox* m_picker;
    QLineEdit* m_link;
    QWidget* m_connect;
    QLabel* m_connectText;
    QPushButton* m_connectButton;
};

}  // namespace orvu
