#include <gtest/gtest.h>

#include <cstdio>

#include "OrvuCli/CliOutput.h"

namespace orvu {
namespace {

QByteArray contents(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    QByteArray bytes;
    char buffer[256];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, qsizetype(read));
    return bytes;
}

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

}  // namespace
}  // namespace orvu
