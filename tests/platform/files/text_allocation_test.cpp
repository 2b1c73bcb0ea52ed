// Memory running out while a text file is read refuses the file with a message: the streaming
// readers, the whole-file reader and the sample reader a form uses.
#include "datasources/free_form_text_reader.h"
#include "platform/files/text_file.h"

#include "support/allocation/failing_allocation.h"
#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::platform::files {
namespace {

using test_support::FailingAllocations;
using test_support::TemporaryFolder;

// 30,000 lines "k 12.50", about 300 KB: more than one chunk of the stream.
std::string sampleFile(const TemporaryFolder& folder) {
    std::string text;
    for (int k = 1; k <= 30'000; ++k) {
        text += std::to_string(k) + " 12.50\n";
    }
    const std::string path = folder.file("sample.txt");
    test_support::writeWholeFile(path, text);
    return path;
}

constexpr std::size_t kChunkSized = 32 * 1024; // a chunk of the stream is larger

TEST(TextAllocation, StreamEndsAsAFailedRead) {
    TemporaryFolder folder;
    auto stream = openTextStream(sampleFile(folder), "cannot open");
    ASSERT_TRUE(stream) << stream.error();
    const FailingAllocations failing(kChunkSized);
    while (stream->more()) {
    }
    EXPECT_GT(failing.failures(), 0u);
    EXPECT_TRUE(stream->failed());
    EXPECT_TRUE(stream->outOfMemory());
}

TEST(TextAllocation, WholeFileIsNotRead) {
    TemporaryFolder folder;
    const std::string path = sampleFile(folder);
    const FailingAllocations failing(kChunkSized);
    const auto text = readTextFile(path);
    EXPECT_GT(failing.failures(), 0u);
    ASSERT_TRUE(std::holds_alternative<TextFileProblem>(text));
    EXPECT_EQ(std::get<TextFileProblem>(text), TextFileProblem::CannotRead);
}

TEST(TextAllocation, SampleReaderRefusesTheFile) {
    TemporaryFolder folder;
    auto reader = datasources::FreeFormTextReader::open(sampleFile(folder), false);
    ASSERT_TRUE(reader) << reader.error();
    datasources::SampleRecord record;
    const FailingAllocations failing(kChunkSized);
    auto read = (*reader)->next(record);
    EXPECT_GT(failing.failures(), 0u);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), "The program had trouble reading your input file.  There was not "
                            "enough memory to read it.");
}

} // namespace
} // namespace tolvane::platform::files
