#include "Support/FocusCloudBackendConformance.h"
#include "tests/App/Focus/Folder/FolderWorld.h"

namespace orvu {
namespace {

struct FolderConformanceWorld final : test::BackendWorld {
    test::FolderWorld world;
    FocusCloudBackend& deviceA() override { return *world.a; }
    FocusCloudBackend& deviceB() override { return *world.b; }
};

using test::FocusCloudBackendConformance;

INSTANTIATE_TEST_SUITE_P(Folder, FocusCloudBackendConformance, ::testing::Values(test::WorldFactory([] {
                             return std::make_unique<FolderConformanceWorld>();
                         })));

}  // namespace
}  // namespace orvu
