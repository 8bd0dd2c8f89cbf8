/*
 * Each test runs against a small folder with files at its top and in a subfolder, plus one file
 * just outside it, and checks name lookup, listing by type or reading whole files. The outside
 * file and the nested one really exist, so refusing them can't pass for a missing file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileData.h"

namespace fs = std::filesystem;

class BundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("bundle-test-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "sub");
        // Each file holds its own name as text, which the reading test compares. b.pm comes before
        // a.pm so that creation order and name order differ.
        for (auto name : {"b.pm", "a.pm", "list.plist", "sub/inner.pm"}) std::ofstream(root_ / name) << name;
        std::ofstream(root_.parent_path() / "outside.pm") << "x";
    }
    void TearDown() override {
        fs::remove_all(root_);
        fs::remove(root_.parent_path() / "outside.pm");
    }
    fs::path root_;
};

TEST_F(BundleTest, FindsResourcesByNameAndType) {
    foundation::Bundle bundle(root_.string());
    EXPECT_EQ(bundle.pathForResource("a", "pm"), (root_ / "a.pm").string());
    EXPECT_EQ(bundle.pathForResource("a.pm"), (root_ / "a.pm").string());
    EXPECT_EQ(bundle.pathForResource("list", "plist"), (root_ / "list.plist").string());
    EXPECT_FALSE(bundle.pathForResource("missing", "pm"));
    // It exists but is a directory, not a file.
    EXPECT_FALSE(bundle.pathForResource("sub"));
}

TEST_F(BundleTest, RefusesNamesThatLeaveIt) {
    foundation::Bundle bundle(root_.string());
    for (std::string name : {"../outside.pm", "sub/inner.pm", "..", "sub\\inner.pm", "", "/etc/passwd"})
        EXPECT_FALSE(bundle.pathForResource(name)) << name;
    EXPECT_FALSE(bundle.pathForResource("..", "pm"));
    // inner.pm exists in sub, but lookup doesn't descend into subfolders.
    EXPECT_FALSE(bundle.pathForResource("inner", "pm"));
}

TEST_F(BundleTest, ListsTopLevelResourcesOfATypeInNameOrder) {
    foundation::Bundle bundle(root_.string());
    std::vector<std::string> expected{(root_ / "a.pm").string(), (root_ / "b.pm").string()};
    EXPECT_EQ(bundle.pathsForResourcesOfType("pm"), expected);
    EXPECT_TRUE(foundation::Bundle("/nonexistent-folder").pathsForResourcesOfType("pm").empty());
}

TEST_F(BundleTest, ReadsWholeFilesOrNothing) {
    auto bytes = foundation::DataWithContentsOfFile((root_ / "a.pm").string());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "a.pm");
    EXPECT_FALSE(foundation::DataWithContentsOfFile((root_ / "nope").string()));
    // Opening a directory can succeed on POSIX systems and fail only at the read; this too has to
    // give nothing.
    EXPECT_FALSE(foundation::DataWithContentsOfFile(root_.string()));
}
