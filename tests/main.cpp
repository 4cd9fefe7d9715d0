// The tests' entry. The game keeps global state and runs on a thread that never returns, so a
// process can hold one game only. Asked to run more than one test, this runs each in a process
// of its own, as ctest does, and sums them up; asked for one, or for the list, it runs as is.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// Set in the processes that this starts for single tests, which run them as they stand.
constexpr const char* aloneVariable = "MARROWDEEP_TEST_ALONE";
constexpr const char* filterFlag = "--gtest_filter=";
/// A filter with none of these names one test whole.
constexpr const char* filterPatternMarks = "*?:-";

bool namesOneTest(const std::string& filter) {
    return filter.find_first_of(filterPatternMarks) == std::string::npos;
}

/// Runs this program again with `arguments`, and gives its exit status (a killed one counts as
/// failed). Its output goes where this one's goes, or, with `output`, is kept there.
int runAgain(const std::vector<std::string>& arguments, std::string* output = nullptr) {
    int pipeEnds[2];
    if (output && pipe(pipeEnds) != 0) {
        std::perror("pipe");
        return EXIT_FAILURE;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return EXIT_FAILURE;
    }
    if (child == 0) {
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        setenv(aloneVariable, "1", 1);
        execv("/proc/self/exe", argv.data());
        std::perror("execv");
        _exit(127);
    }
    if (output) {
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
            output->append(buffer, static_cast<size_t>(got));
        }
        close(pipeEnds[0]);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return EXIT_FAILURE;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_FAILURE;
}

/// The full names of the tests that a list from `--gtest_list_tests` holds: a suite's line ends
/// in a dot, its tests' lines are indented, and a parameter's value follows a '#'.
std::vector<std::string> listedTests(const std::string& list) {
    std::vector<std::string> tests;
    std::istringstream lines(list);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        if (const size_t comment = line.find('#'); comment != std::string::npos) {
            line.erase(comment);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        if (line.front() != ' ') {
            suite = line.back() == '.' ? line : "";
        } else if (!suite.empty()) {
            tests.push_back(suite + line.substr(line.find_first_not_of(' ')));
        }
    }
    return tests;
}

/// The arguments without the filter, which each single test's run replaces.
std::vector<std::string> argumentsBut(const std::vector<std::string>& arguments,
                                      const char* flag) {
    std::vector<std::string> kept;
    for (const std::string& argument : arguments) {
        if (argument.rfind(flag, 0) != 0) {
            kept.push_back(argument);
        }
    }
    return kept;
}

int runEachAlone(const std::vector<std::string>& arguments, const std::vector<std::string>& tests) {
    std::vector<std::string> failed;
    for (const std::string& test : tests) {
        std::vector<std::string> single = argumentsBut(arguments, filterFlag);
        single.push_back(filterFlag + test);
        if (runAgain(single) != EXIT_SUCCESS) {
            failed.push_back(test);
        }
    }
    const size_t passed = tests.size() - failed.size();
    std::printf("[==========] %zu tests ran, each in a process of its own.\n", tests.size());
    std::printf("[  PASSED  ] %zu test%s.\n", passed, passed == 1 ? "" : "s");
    for (const std::string& test : failed) {
        std::printf("[  FAILED  ] %s\n", test.c_str());
    }
    if (!failed.empty()) {
        std::printf("\n%zu FAILED TEST%s\n", failed.size(), failed.size() == 1 ? "" : "S");
    }
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv(aloneVariable) || GTEST_FLAG_GET(list_tests) ||
        namesOneTest(GTEST_FLAG_GET(filter))) {
        return RUN_ALL_TESTS();
    }
    std::vector<std::string> listing = argumentsBut(arguments, filterFlag);
    listing.push_back(filterFlag + GTEST_FLAG_GET(filter));
    listing.push_back("--gtest_list_tests");
    std::string list;
    if (runAgain(listing, &list) != EXIT_SUCCESS) {
        std::fputs("the tests could not be listed\n", stderr);
        return EXIT_FAILURE;
    }
    const std::vector<std::string> tests = listedTests(list);
    if (tests.size() <= 1) {
        return RUN_ALL_TESTS();
    }
    return runEachAlone(arguments, tests);
}
