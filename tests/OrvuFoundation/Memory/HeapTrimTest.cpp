#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <memory>
#include <thread>
#include <vector>

#include "OrvuFoundation/Memory/HeapTrim.h"

namespace orvu {
namespace {

// The process's anonymous resident memory (RssAnon), in KiB; -1 when unknown.
qint64 residentAnonymousKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:")) return line.mid(8).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// What a worker thread allocated in small pieces and freed stays resident in
// its arena while pieces it still holds lie between the freed ones; the trim
// hands the freed pages back.
TEST(HeapTrim, HandsBackWhatAWorkerThreadFreedAmongPiecesItHolds) {
#ifndef __GLIBC__
    GTEST_SKIP() << "the allocator returns freed memory on its own";
#endif
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed memory in its quarantine";
#endif
    if (residentAnonymousKiB() < 0) GTEST_SKIP() << "no /proc/self/status";
    constexpr std::size_t kPieces = 64 * 1024;
    constexpr std::size_t kPieceBytes = 512;  // 32 MiB in pieces far below the mmap threshold
    constexpr std::size_t kKeptEvery = 32;    // one piece held in every 16 KiB
    std::vector<std::unique_ptr<char[]>> kept;
    std::thread worker([&kept] {
        std::vector<std::unique_ptr<char[]>> pieces;
        pieces.reserve(kPieces);
        for (std::size_t i = 0; i < kPieces; ++i) {
            pieces.push_back(std::make_unique<char[]>(kPieceBytes));
            pieces.back()[0] = char(i);
        }
        for (std::size_t i = 0; i < kPieces; i += kKeptEvery) kept.push_back(std::move(pieces[i]));
    });
    worker.join();
    const qint64 freed = residentAnonymousKiB();
    trimHeap();
    const qint64 trimmed = residentAnonymousKiB();
    EXPECT_LT(trimmed, freed - 16 * 1024)
        << "freed " << freed << " KiB, after the trim " << trimmed << " KiB";
}

}  // namespace
}  // namespace orvu
