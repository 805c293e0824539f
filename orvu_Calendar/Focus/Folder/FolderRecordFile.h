#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// One record file of a synced focus folder: a header line (a JSON object of
// the record's type and name, the device that wrote it, the folder's epoch
// and the nonce), then the record's values sealed with FolderCipher under
// the folder key, the header line being the associated data. So a file
// whose header was edited, or that was copied under another name (the
// reader compares the header with the path), does not open. The change tag
// of a file is the SHA-256 of its bytes.
struct FolderRecordFile {
    static constexpr qsizetype kMaxHeaderBytes = 1024;

    struct Header {
        QString type;
        QString name;
        QString writer;
        QString epoch;
        QByteArray nonce;

        bool operator==(const Header&) const = default;
    };
    struct Opened {
        Header header;
        QByteArray values;
    };

    // The file's bytes with a fresh random nonce; nullopt when a name is not
    // a valid folder name, the key is not a folder key or sealing fails.
    static std::optional<QByteArray> seal(const QString& type, const QString& name, const QString& writer,
                                          const QString& epoch, const QByteArray& key,
                                          const QByteArray& values);
    // The header alone, unauthenticated (to skip files of another epoch or
    // writer before decrypting); nullopt when it is not a well-formed header.
    static std::optional<Header> peek(const QByteArray& bytes);
    // The header and values; nullopt when the file is malformed or does not
    // authenticate under `key`.
    static std::optional<Opened> open(const QByteArray& bytes, const QByteArray& key);
    static QString changeTag(const QByteArray& bytes);
};

}  // namespace orvu
