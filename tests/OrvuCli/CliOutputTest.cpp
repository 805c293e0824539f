#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "CliChild.h"
#include "OrvuCli/CliOutput.h"

namespace orvu {
namespace {

using test::contents;

TEST(CliOutput, WithNoOneToAnswerItAsksNothingAndTakesNo) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(in && out && err);
    std::fputs("y\n", in);
    std::rewind(in);
    CliOutput output(false, out, err, in);
    EXPECT_FALSE(output.canAsk());
    EXPECT_FALSE(output.confirm(QStringLiteral("Delete “Review”?")));
    EXPECT_EQ(contents(err), QByteArray());
    EXPECT_EQ(std::ftell(in), 0) << "the answer was read";
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
}

// What the terminal's other side has received within `waitMs`.
QByteArray received(int master, int waitMs) {
    QByteArray bytes;
    pollfd ready{master, POLLIN, 0};
    while (::poll(&ready, 1, bytes.isEmpty() ? waitMs : 0) == 1 && (ready.revents & POLLIN)) {
        char buffer[256];
        const ssize_t read = ::read(master, buffer, sizeof buffer);
        if (read <= 0) break;
        bytes.append(buffer, qsizetype(read));
    }
    return bytes;
}

// Standard error is a terminal here, so only standard input decides: a real
// pipe holding an answer is never asked and never read; the terminal itself
// is asked.
TEST(CliOutput, APipeAsStandardInputIsNeverAskedThoughStandardErrorIsATerminal) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    termios mode{};
    ASSERT_EQ(::tcgetattr(terminal, &mode), 0);
    mode.c_lflag &= ~tcflag_t(ECHO);
    ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &mode), 0);
    std::FILE* err = ::fdopen(::dup(terminal), "w");
    std::FILE* out = std::tmpfile();
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ASSERT_EQ(::write(pipeEnds[1], "yes\n", 4), 4);
    std::FILE* in = ::fdopen(pipeEnds[0], "r");
    ASSERT_TRUE(err && out && in);

    CliOutput piped(false, out, err, in);
    EXPECT_FALSE(piped.canAsk());
    EXPECT_FALSE(piped.confirm(QStringLiteral("Delete “Review”?")));
    EXPECT_EQ(received(master, 0), QByteArray()) << "nothing was asked";
    char left[8] = {};
    ASSERT_EQ(::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK), 0);
    EXPECT_EQ(::read(pipeEnds[0], left, sizeof left), 4) << "the answer was not read";

    std::FILE* asked = ::fdopen(::dup(terminal), "r");
    ASSERT_TRUE(asked);
    ASSERT_EQ(::write(master, "yes\n", 4), 4);
    CliOutput onTerminal(false, out, err, asked);
    EXPECT_TRUE(onTerminal.canAsk());
    EXPECT_TRUE(onTerminal.confirm(QStringLiteral("Delete “Review”?")));
    EXPECT_EQ(received(master, 5000), QStringLiteral("Delete “Review”? [y/N] ").toUtf8());

    for (std::FILE* file : {err, out, in, asked}) std::fclose(file);
    ::close(pipeEnds[1]);
    ::close(terminal);
    ::close(master);
}

}  // namespace
}  // namespace orvu
