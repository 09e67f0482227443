/*
 * Forks a child that sends its standard output into a pipe and replaces itself with a new run of
 * the test program. The parent reads the listing and then checks the exit status and the text.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// A new run of this very program gets exactly the arguments it is given: here it lists this test.
TEST(Reexecute, TheNewRunGetsTheArgumentsGiven) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        dup2(channel[1], STDOUT_FILENO);
        platform::reexecute({"platform_tests", "--gtest_list_tests", "--gtest_filter=Reexecute.*"});
        // Reached only if reexecute returns; status 3 then fails the check for 0.
        _exit(3);
    }
    // While the parent holds a write end open, read never reports end of file.
    close(channel[1]);
    std::string listed;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        listed.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(listed.find("Reexecute."), std::string::npos) << listed;
    EXPECT_NE(listed.find("TheNewRunGetsTheArgumentsGiven"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("Clock"), std::string::npos) << "the filter reached the new run";
}
