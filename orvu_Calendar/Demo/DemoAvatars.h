#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

namespace orvu {

// The demo people's avatars (initials on a coloured disc), bundled as Qt
// resources of this library: every DemoMode::AccountProfile's
// avatarAssetName names one, so demo mode never fetches a portrait.
// Any thread (QImage decoding is reentrant).
class DemoAvatars {
public:
    DemoAvatars() = delete;

    // ":/demo/avatars/<asset name>.png".
    static QString resourcePath(const QString& assetName);
    // The decoded image; a null image when no avatar has that name.
    static QImage image(const QString& assetName);
};

}  // namespace orvu
