/*
 * Forks a child to receive the signals, so the second SIGTERM ends that child and not the test
 * runner.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/QuitSignal.h"

namespace {

TEST(QuitSignal, AStopSignalRaisesTheFlagAndASecondOneEndsTheProcess) {
    pid_t pid = fork();
    if (pid == 0) {
        rv::QuitSignal::Install();
        raise(SIGTERM);
        // Exit code 3 means the first signal went unrecorded.
        if (rv::QuitSignal::Received() != SIGTERM) _exit(3);
        raise(SIGTERM);  // default course now
        _exit(4);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st)) << "exit " << WEXITSTATUS(st);
    EXPECT_EQ(WTERMSIG(st), SIGTERM);
}

}  // namespace
