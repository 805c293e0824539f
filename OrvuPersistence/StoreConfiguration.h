#pragma once

#include <QtCore/QString>

#include <chrono>

namespace orvu {

// Where and how a container keeps its store. A file store uses write-ahead
// logging, so "<path>-wal" and "<path>-shm" live beside it while it is open.
struct StoreConfiguration {
    QString path;           // the store file; ignored in memory
    bool inMemory = false;  // a private store that lives as long as its container
    bool allowsSave = true;
    // Whether a commit waits for the disk (SQLite's synchronous NORMAL). A
    // store thrown away with its process (the demo's) leaves it off: nothing
    // waits for the disk, and a crash may lose the store.
    bool durable = true;
    // How long a statement waits for another connection's lock before failing
    // with SQLITE_BUSY.
    std::chrono::milliseconds busyTimeout{1000};

    static StoreConfiguration file(const QString& path) { return {path, false}; }
    static StoreConfiguration memory() { return {QString(), true}; }
};

}  // namespace orvu
