#pragma once

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu::test {

// A fixture for sync code over the app's real store: a file store named
// `fileName` in a temp dir, one context on the test's thread, and in-memory
// standard defaults for the record rules that read them.
class SyncStoreTest : public ::testing::Test {
protected:
    explicit SyncStoreTest(const char* fileName) : m_fileName(fileName) {}

    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
        m_container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                           OrvuMigrationPlan::plan());
        m_context = std::make_unique<ModelContext>(m_container);
    }
    void TearDown() override {
        m_context.reset();
        UserDefaults::setStandardForTesting(nullptr);
    }

    ModelContext& context() { return *m_context; }
    QString storePath() const { return m_dir.filePath(m_fileName); }

    QTemporaryDir m_dir;
    std::shared_ptr<UserDefaults> m_defaults;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;

private:
    QString m_fileName;
};

}  // namespace orvu::test
