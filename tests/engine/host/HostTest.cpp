/*
 * Checks that calls made through the static host functions reach whichever host is installed, and
 * that without one they do nothing or give an empty string. A recording host notes the method
 * names and can run a hook inside a call, which lets a test uninstall it midway. The installed
 * host is process-wide, so the fixture removes it after each test.
 */
#include "host/Host.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <string>
#include <vector>

namespace {

class RecordingHost : public eng::Host {
public:
    void call(const std::string& method) override {
        calls.push_back(method);
        if (onCall) onCall();
    }
    std::string callString(const std::string& method) override {
        calls.push_back(method);
        return "answer to " + method;
    }
    std::vector<std::string> calls;
    std::function<void()> onCall;
};

class HostTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Host::install(nullptr); }
};

TEST_F(HostTest, CallsReachTheInstalledHostAndAreNoOpsWithoutOne) {
    EXPECT_EQ(eng::Host::current(), nullptr);
    eng::Host::invoke("showAdmobJNI");
    EXPECT_EQ(eng::Host::invokeString("getSDPictures"), "");

    auto host = std::make_shared<RecordingHost>();
    eng::Host::install(host);
    EXPECT_EQ(eng::Host::current(), host.get());
    eng::Host::invoke("showAdmobJNI");
    EXPECT_EQ(eng::Host::invokeString("getSDPictures"), "answer to getSDPictures");
    EXPECT_EQ(host->calls, (std::vector<std::string>{"showAdmobJNI", "getSDPictures"}));

    eng::Host::install(nullptr);
    eng::Host::invoke("showAdmobJNI");
    EXPECT_EQ(eng::Host::invokeString("getSDPictures"), "");
    EXPECT_EQ(host->calls.size(), 2u);
}

TEST_F(HostTest, AHostThatUninstallsItselfLivesUntilItsCallReturns) {
    auto host = std::make_shared<RecordingHost>();
    std::weak_ptr<RecordingHost> watch = host;
    bool aliveAfterUninstall = false;
    host->onCall = [&] {
        eng::Host::install(nullptr);
        // The running lambda is owned by the host, so freeing the host here would destroy the
        // lambda under its own feet.
        aliveAfterUninstall = !watch.expired();
    };
    // Moving gives away the test's only owning pointer; the weak one just watches.
    eng::Host::install(std::move(host));

    eng::Host::invoke("exitGame");

    EXPECT_TRUE(aliveAfterUninstall);
    EXPECT_TRUE(watch.expired()) << "released once the call is over";
    EXPECT_EQ(eng::Host::current(), nullptr);
}

}  // namespace
