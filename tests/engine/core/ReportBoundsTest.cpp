// Problem reports stay small whatever a file holds: a long message keeps its start and its end
// around its length, control bytes cannot break a line, and after a hundred distinct reports one
// line says that the rest are not shown, while they are still counted.
#include <gtest/gtest.h>

#include <string>

#include "core/Diagnostics.h"

namespace {

class ReportBounds : public ::testing::Test {
protected:
    void SetUp() override { eng::clearProblems(); }
    void TearDown() override { eng::clearProblems(); }
};

TEST_F(ReportBounds, ALongMessageKeepsItsStartAndEndAndSaysItsLength) {
    const std::string message = "node \"" + std::string(20u << 20, 'n') + "\" has no child \"start\"";
    ::testing::internal::CaptureStderr();
    eng::reportProblem(eng::ProblemKind::MissingNode, message);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_LE(written.size(), 500u);
    EXPECT_EQ(written.rfind("velk: missing node: node \"nnn", 0), 0u) << written;
    EXPECT_NE(written.find(std::to_string(message.size()) + " bytes in all"), std::string::npos) << written;
    EXPECT_NE(written.find("\" has no child \"start\"\n"), std::string::npos) << written;
}

TEST_F(ReportBounds, ControlBytesCannotStartALineOfTheirOwn) {
    ::testing::internal::CaptureStderr();
    eng::reportProblem(eng::ProblemKind::BrokenFile, "name \"a\nvelk: fake\r\x1b[2J\"");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, "velk: broken file: name \"a\\x0avelk: fake\\x0d\\x1b[2J\"\n");
}

TEST_F(ReportBounds, AfterAHundredReportsTheRestAreCountedNotShown) {
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 150; ++i)
        eng::reportProblem(eng::ProblemKind::MissingFile, "file " + std::to_string(i));
    eng::reportProblem(eng::ProblemKind::BrokenFile, "one more");
    const std::string written = ::testing::internal::GetCapturedStderr();
    size_t lines = 0;
    for (char c : written) lines += c == '\n';
    EXPECT_EQ(lines, 101u) << "a hundred reports and one line about the rest";
    EXPECT_NE(written.find("velk: missing file: file 99\n"), std::string::npos);
    EXPECT_EQ(written.find("file 100\n"), std::string::npos);
    EXPECT_NE(written.find("further ones are not shown"), std::string::npos)
        << written.substr(written.size() - 200);
    EXPECT_EQ(eng::problemMessages().size(), 100u);
    EXPECT_EQ(eng::problemCount(), 151u);
    EXPECT_EQ(eng::problemCount(eng::ProblemKind::BrokenFile), 1u);
}

}  // namespace
