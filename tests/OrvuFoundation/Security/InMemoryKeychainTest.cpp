/*
 * Exercises the in-memory keychain through its coroutine calls, each driven to completion by
 * test::run. Expected failures go through failureOf, which turns a thrown KeychainError into its
 * kind so that it can be compared in one line. Tests also look behind the asynchronous interface
 * with peek, itemCount and the call log, to prove that a failed call left the stored items alone.
 * Each test makes its own keychain, so no items or scripted failures carry over.
 */
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "Support/Coro.h"

#include <gtest/gtest.h>

namespace orvu {
namespace {

using Kind = KeychainError::Kind;
using Operation = InMemoryKeychain::Operation;

// Runs the task and returns the kind of the KeychainError it throws. An exception of another type
// passes through to the test framework. If nothing is thrown, the failure is recorded here and
// Kind::Other is returned only as a filler, so even a caller expecting Other still fails.
Kind failureOf(QCoro::Task<void> task) {
    try {
        test::run(std::move(task));
    } catch (const KeychainError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "expected a keychain error";
    return Kind::Other;
}

// These overloads drop the result so that calls with different return types fit failureOf, which
// takes Task<void>. An exception from the awaited task still propagates through co_await.
QCoro::Task<void> discard(QCoro::Task<bool> task) {
    co_await std::move(task);
}
QCoro::Task<void> discard(QCoro::Task<std::optional<QByteArray>> task) {
    co_await std::move(task);
}
QCoro::Task<void> discard(QCoro::Task<QStringList> task) {
    co_await std::move(task);
}

TEST(InMemoryKeychain, ItemsFollowTheAddReadUpdateRemoveRules) {
    auto keychain = makeInMemoryKeychain();
    const QString service = "app.quillet.orvu.google";

    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), std::nullopt);
    test::run(keychain->add(service, "ann@example.com", "refresh-1"));
    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), QByteArray("refresh-1"));
    // A second add never overwrites: the error is raised and the first secret stays, as the peek
    // confirms.
    EXPECT_EQ(failureOf(keychain->add(service, "ann@example.com", "other")), Kind::DuplicateItem);
    EXPECT_EQ(keychain->peek(service, "ann@example.com"), QByteArray("refresh-1"));

    test::run(keychain->update(service, "ann@example.com", "refresh-2"));
    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), QByteArray("refresh-2"));
    // Update never creates an item. Service and account together form the key, so a known account
    // under another service is also not found.
    EXPECT_EQ(failureOf(keychain->update(service, "bob@example.com", "x")), Kind::NotFound);
    EXPECT_EQ(failureOf(keychain->update("another.service", "ann@example.com", "x")), Kind::NotFound);

    EXPECT_TRUE(test::run(keychain->remove(service, "ann@example.com")));
    // Removing an absent item reports false instead of throwing, unlike an update of an absent
    // item.
    EXPECT_FALSE(test::run(keychain->remove(service, "ann@example.com")));
    EXPECT_EQ(test::run(keychain->read(service, "ann@example.com")), std::nullopt);
    EXPECT_EQ(keychain->itemCount(), 0u);
}

TEST(InMemoryKeychain, AccountsAreListedPerServiceInSortedOrder) {
    auto keychain = makeInMemoryKeychain();
    // Added out of order on purpose, so that insertion order can't pass for sorted order.
    for (const char* account : {"zoe", "adam", "mia"}) test::run(keychain->add("s1", account, "x"));
    test::run(keychain->add("s2", "other", "x"));
    EXPECT_EQ(test::run(keychain->accounts("s1")), (QStringList{"adam", "mia", "zoe"}));
    EXPECT_EQ(test::run(keychain->accounts("s2")), QStringList{"other"});
    EXPECT_TRUE(test::run(keychain->accounts("none")).isEmpty());
}

TEST(InMemoryKeychain, ScriptedFailureHitsTheNextCallOfItsOperationOnlyAndChangesNothing) {
    auto keychain = makeInMemoryKeychain();
    test::run(keychain->add("s", "a", "old"));

    // Scripted failures for one operation queue up and are used first in, first out: the first
    // update gets AccessDenied, the second Unavailable, and the third goes through and stores
    // "new".
    keychain->failNext(Operation::Update, Kind::AccessDenied);
    keychain->failNext(Operation::Update, Kind::Unavailable);
    EXPECT_NO_THROW(test::run(keychain->read("s", "a")));  // other operations are unaffected
    EXPECT_EQ(failureOf(keychain->update("s", "a", "new")), Kind::AccessDenied);
    EXPECT_EQ(failureOf(keychain->update("s", "a", "new")), Kind::Unavailable);
    EXPECT_EQ(keychain->peek("s", "a"), QByteArray("old"));
    test::run(keychain->update("s", "a", "new"));
    EXPECT_EQ(keychain->peek("s", "a"), QByteArray("new"));

    struct Case {
        Operation operation;
        // A plain function pointer is enough because the lambdas capture nothing; the keychain is
        // passed in as an argument.
        QCoro::Task<void> (*call)(InMemoryKeychain&);
    };
    const Case cases[] = {
        {Operation::Read, [](InMemoryKeychain& k) { return discard(k.read("s", "a")); }},
        {Operation::Add, [](InMemoryKeychain& k) { return k.add("s", "b", "x"); }},
        {Operation::Remove, [](InMemoryKeychain& k) { return discard(k.remove("s", "a")); }},
        {Operation::Accounts, [](InMemoryKeychain& k) { return discard(k.accounts("s")); }},
    };
    for (const auto& c : cases) {
        keychain->failNext(c.operation, Kind::Unavailable);
        EXPECT_EQ(failureOf(c.call(*keychain)), Kind::Unavailable) << static_cast<int>(c.operation);
    }
    // The scripted Remove must have left "a" in place, and the scripted Add must not have stored
    // "b".
    EXPECT_EQ(keychain->peek("s", "a"), QByteArray("new"));
    EXPECT_EQ(keychain->peek("s", "b"), std::nullopt);
}

TEST(InMemoryKeychain, CallLogRecordsEveryCallInOrderIncludingFailedOnes) {
    auto keychain = makeInMemoryKeychain();
    keychain->failNext(Operation::Read, Kind::Unavailable);
    EXPECT_THROW(test::run(keychain->read("s", "a")), KeychainError);
    test::run(keychain->add("s", "a", "secret"));
    test::run(keychain->accounts("s"));
    using Call = InMemoryKeychain::Call;
    // The failed read is logged too, and comes first. Accounts takes no account name, so that
    // field is empty in its entry, and the secret given to add is not part of a logged call.
    EXPECT_EQ(keychain->calls(),
              (std::vector<Call>{
                  {Operation::Read, "s", "a"}, {Operation::Add, "s", "a"}, {Operation::Accounts, "s", ""}}));
    keychain->peek("s", "a");
    keychain->clearCalls();
    EXPECT_TRUE(keychain->calls().empty());
}

TEST(InMemoryKeychain, EmptyOrReservedNamesAreRejected) {
    auto keychain = makeInMemoryKeychain();
    // Covers an empty service, an empty account, and the account name the keychain reserves for
    // its own index.
    const std::pair<QString, QString> cases[] = {
        {"", "a"}, {"s", ""}, {"s", QString::fromLatin1(Keychain::kIndexAccount)}};
    for (const auto& [service, account] : cases)
        EXPECT_EQ(failureOf(keychain->add(service, account, "x")), Kind::Other) << account.toStdString();
    EXPECT_EQ(keychain->itemCount(), 0u);
}

}  // namespace
}  // namespace orvu
