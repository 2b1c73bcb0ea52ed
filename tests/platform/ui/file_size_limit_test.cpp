// Under a file-size limit, a report written past it is refused with the system's reason and
// the program goes on: the signal such a write raises does not end it, and the user's old file
// stays as it was with nothing left beside it.
#include "platform/ui/program_application.h"
#include "reports/text_report_file.h"

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

// What the child process found, as its exit status.
enum ChildOutcome : int {
    Refused = 0,      // the report was refused with "File too large"
    Written = 1,      // the report was written despite the limit
    OtherMessage = 2, // refused, but without the system's reason
    NotOpened = 3,    // the report file could not even be started
    NoLimit = 4,      // the limit could not be set
};

// Writes a report of about 64 KiB to `path` under a limit of 4 KiB, in this process.
ChildOutcome writeReportPastTheLimit(const std::string& path) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 4096;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        return NoLimit;
    }
    auto report = reports::TextReportFile::create(path);
    if (!report) {
        return NotOpened;
    }
    for (int line = 0; line < 1000; ++line) {
        (*report)->writeLine(std::string(64, 'x'));
    }
    const Status committed = (*report)->commit();
    if (committed) {
        return Written;
    }
    return committed.error().find(std::strerror(EFBIG)) != std::string::npos ? Refused
                                                                             : OtherMessage;
}

TEST(FileSizeLimit, AWritePastTheLimitIsRefusedAndTheProgramGoesOn) {
    ASSERT_NE(dynamic_cast<ui::ProgramApplication*>(qApp), nullptr);
    test_support::TemporaryFolder folder;
    const std::string path = folder.file("report.txt");
    std::ofstream(path) << "the old report\n";

    // The limit is set in a child process, so that this test process keeps writing freely.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(writeReportPastTheLimit(path));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Refused);
    EXPECT_EQ(test_support::readWholeFile(path), "the old report\n");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"report.txt"});
}

} // namespace
} // namespace tolvane
