#pragma once

#include <QtCore/QProcessEnvironment>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

namespace orvu {

// The OAuth client registrations of this installation: the Google client id
// and secret, the Microsoft and Zoom client ids and the origin of the OAuth
// broker service. None of them is built in; each value comes from the first
// of these that has it:
//   1. its environment variable (ORVU_GOOGLE_CLIENT_ID, ORVU_GOOGLE_CLIENT_SECRET,
//      ORVU_MICROSOFT_CLIENT_ID, ORVU_ZOOM_CLIENT_ID, ORVU_OAUTH_BROKER_URL);
//   2. $XDG_CONFIG_HOME/orvu/oauth-clients.json;
//   3. orvu/oauth-clients.json under each folder of $XDG_CONFIG_DIRS
//      (default /etc/xdg), in order.
// The file is a JSON object with the string members "googleClientID",
// "googleClientSecret", "microsoftClientID", "zoomClientID" and
// "oauthBrokerURL". A file that is not owned by the user (or by root), or
// that group or others may write, is refused with a warning, as is a file
// that is not a JSON object. Values are trimmed; blank counts as missing. A
// broker origin that is neither https nor loopback http is ignored with a
// warning. The secret is never logged.
//
// Sign-in flows load the settings and call the matching require...() before
// they open a port or a browser:
//
//   const auto settings = OAuthClientSettings::load();
//   settings.requireGoogle();   // AppError::authentication naming what is missing
class OAuthClientSettings {
public:
    static constexpr const char* kGoogleClientIDVariable = "ORVU_GOOGLE_CLIENT_ID";
    static constexpr const char* kGoogleClientSecretVariable = "ORVU_GOOGLE_CLIENT_SECRET";
    static constexpr const char* kMicrosoftClientIDVariable = "ORVU_MICROSOFT_CLIENT_ID";
    static constexpr const char* kZoomClientIDVariable = "ORVU_ZOOM_CLIENT_ID";
    static constexpr const char* kBrokerURLVariable = "ORVU_OAUTH_BROKER_URL";
    static constexpr const char* kFileName = "oauth-clients.json";  // inside the "orvu" config folder

    QString googleClientID;
    QString googleClientSecret;
    QString microsoftClientID;
    QString zoomClientID;
    QUrl brokerOrigin;  // empty when not configured

    // Reads the settings from `environment` and the files it points at.
    // Never throws: unreadable or refused files only log a warning.
    static OAuthClientSettings load(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // The user's configuration file (<XDG_CONFIG_HOME>/orvu/oauth-clients.json)
    // for `environment`, named in the errors below.
    static QString userFilePath(
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // Throw AppError::authentication when a value the flow needs is missing;
    // the message names the environment variables and the file to set it in.
    void requireGoogle() const;     // client id and secret
    void requireMicrosoft() const;  // client id
    void requireZoom() const;       // client id and broker origin

    bool hasGoogle() const { return !googleClientID.isEmpty() && !googleClientSecret.isEmpty(); }

    // A Google OAuth client of the user's own, as Google's console gives a
    // desktop client: "<digits>-<letters and digits>.apps.googleusercontent.com"
    // and a secret of 16 to 128 letters, digits, "-" and "_". Surrounding
    // white space is ignored.
    static bool isGoogleClientID(const QString& text);
    static bool isGoogleClientSecret(const QString& text);

    enum class SaveResult {
        saved,
        // The id or the secret is not of Google's form: nothing was written.
        malformed,
        // The user's file is there but cannot be read as a file of this
        // user's (not a JSON object, unsafe, too large): it is kept as it
        // is, nothing was written.
        unreadableFile,
        // The folder or the file could not be written: the old file stays.
        notWritten,
    };
    // Writes the Google client id and secret into the user's file
    // (userFilePath), keeping its other members, whole and atomically with
    // mode 0600 (a folder it makes gets 0700). The secret goes nowhere else (no log, no
    // error text). The environment variables and the system files are left
    // as they are; load() reads the result.
    static SaveResult saveUserGoogleClient(
        const QString& clientID, const QString& clientSecret,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    bool hasMicrosoft() const { return !microsoftClientID.isEmpty(); }
    bool hasZoom() const {
        return !zoomClientID.isEmpty() && brokerOrigin.isValid() && !brokerOrigin.isEmpty();
    }

private:
    QString namedFile() const;
    QString m_userFilePath;
};

}  // namespace orvu
