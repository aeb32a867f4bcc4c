// The library's JNI entry points called as the VM calls them, on a stand-in VM (FakeJvm): an
// exception thrown inside an entry never leaves it (the entry answers as a failure and the log
// names the entry and what was thrown), and a thread the library attached to make a host call
// is detached when it ends, while a thread the VM made is left as it was.
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "FakeJvm.h"
#include "TempFolder.h"

extern "C" {
jint JNI_OnLoad(JavaVM* vm, void*);
jboolean Java_com_velk_catcare_VelkNative_start(JNIEnv*, jclass, jint, jint, jstring, jstring);
jboolean Java_com_velk_catcare_VelkNative_startWithAssetPack(JNIEnv*, jclass, jint, jint, jstring, jint,
                                                             jlong, jlong);
void Java_com_velk_catcare_VelkNative_stop(JNIEnv*, jclass);
jboolean Java_com_velk_catcare_VelkNative_screenshot(JNIEnv*, jclass, jstring);
jboolean Java_com_velk_catcare_VelkNative_changeScene(JNIEnv*, jclass, jstring);
void Java_com_velk_catcare_VelkNative_hostCall(JNIEnv*, jclass, jstring);
jstring Java_com_velk_catcare_VelkNative_hostCallString(JNIEnv*, jclass, jstring);
jstring Java_com_velk_catcare_VelkNative_describeState(JNIEnv*, jclass);
jstring Java_com_velk_catcare_VelkNative_soundState(JNIEnv*, jclass);
jstring Java_com_velk_catcare_VelkNative_lastError(JNIEnv*, jclass);
jstring Java_com_velk_catcare_VelkNative_version(JNIEnv*, jclass);
jint Java_com_velk_catcare_VelkAudioOutput_nativeRender(JNIEnv*, jclass, jshortArray, jint);
}

namespace {

using fakejvm::FakeJvm;
using fakejvm::Throw;

// What standard error received while it lived (the library logs there off Android).
class CapturedStderr {
public:
    CapturedStderr() : file_(std::tmpfile()), saved_(dup(2)) {
        std::fflush(stderr);
        dup2(fileno(file_), 2);
    }
    std::string text() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        std::string out;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) out += static_cast<char>(c);
        std::fclose(file_);
        return out;
    }

private:
    std::FILE* file_;
    int saved_;
};

std::string boolean(jboolean b) {
    return b ? "true" : "false";
}

std::string text(jstring s) {
    return s ? *reinterpret_cast<std::string*>(s) : "null";
}

class JniBoundary : public ::testing::Test {
protected:
    void SetUp() override {
        jvm.adoptCallingThread();
        jvm.plant(Throw::Nowhere);
        ASSERT_EQ(JNI_OnLoad(jvm.vm(), nullptr), JNI_VERSION_1_6);
    }
    void TearDown() override {
        jvm.plant(Throw::Nowhere);
        Java_com_velk_catcare_VelkNative_stop(env(), nullptr);
    }
    JNIEnv* env() { return jvm.env(); }
    jstring str(const std::string& s) { return jvm.string(s); }

    FakeJvm& jvm = FakeJvm::instance();
    TempFolder data;
};

struct ThrowingCase {
    const char* entry;
    Throw where;
    std::function<std::string()> call;
    std::string failed;  // the answer Java gets
};

TEST_F(JniBoundary, AnExceptionInsideAnEntryStaysInsideAndIsReportedAsAFailure) {
    auto* e = env();
    const std::string folder = data.path().string();
    const ThrowingCase cases[] = {
        {"JNI_OnLoad", Throw::FindingAClass, [&] { return std::to_string(JNI_OnLoad(jvm.vm(), nullptr)); },
         "-1"},
        {"start", Throw::ReadingAString,
         [&] {
             return boolean(
                 Java_com_velk_catcare_VelkNative_start(e, nullptr, 768, 1024, str(folder), str("")));
         },
         "false"},
        {"startWithAssetPack", Throw::ReadingAString,
         [&] {
             return boolean(Java_com_velk_catcare_VelkNative_startWithAssetPack(e, nullptr, 768, 1024,
                                                                                str(folder), 0, 0, -1));
         },
         "false"},
        {"screenshot", Throw::ReadingAString,
         [&] { return boolean(Java_com_velk_catcare_VelkNative_screenshot(e, nullptr, str("a.png"))); },
         "false"},
        {"changeScene", Throw::ReadingAString,
         [&] { return boolean(Java_com_velk_catcare_VelkNative_changeScene(e, nullptr, str("map"))); },
         "false"},
        {"hostCall", Throw::ReadingAString,
         [&] {
             Java_com_velk_catcare_VelkNative_hostCall(e, nullptr, str("showCommon"));
             return std::string("returned");
         },
         "returned"},
        {"hostCallString", Throw::ReadingAString,
         [&] {
             return text(Java_com_velk_catcare_VelkNative_hostCallString(e, nullptr, str("getSDPictures")));
         },
         ""},
        {"describeState", Throw::MakingAString,
         [&] { return text(Java_com_velk_catcare_VelkNative_describeState(e, nullptr)); }, "null"},
        {"soundState", Throw::MakingAString,
         [&] { return text(Java_com_velk_catcare_VelkNative_soundState(e, nullptr)); }, "null"},
        {"lastError", Throw::MakingAString,
         [&] { return text(Java_com_velk_catcare_VelkNative_lastError(e, nullptr)); }, "null"},
        {"version", Throw::MakingAString,
         [&] { return text(Java_com_velk_catcare_VelkNative_version(e, nullptr)); }, "null"},
        {"nativeRender", Throw::ReadingAnArray,
         [&] {
             static jshort samples[2048];
             return std::to_string(Java_com_velk_catcare_VelkAudioOutput_nativeRender(
                 e, nullptr, reinterpret_cast<jshortArray>(samples), 1024));
         },
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        jvm.plant(c.where);
        CapturedStderr log;
        std::string answer;
        EXPECT_NO_THROW(answer = c.call());
        jvm.plant(Throw::Nowhere);
        EXPECT_EQ(answer, c.failed);
        EXPECT_NE(log.text().find(std::string(c.entry) + " failed: planted in the VM"), std::string::npos);
    }
}

struct ThreadCase {
    const char* what;
    bool madeByTheVm;
    int hostCalls;
    int attaches, detaches;  // on the thread itself
};

TEST_F(JniBoundary, AThreadTheLibraryAttachedIsDetachedWhenItEnds) {
    ASSERT_EQ(
        Java_com_velk_catcare_VelkNative_start(env(), nullptr, 768, 1024, str(data.path().string()), str("")),
        JNI_TRUE)
        << text(Java_com_velk_catcare_VelkNative_lastError(env(), nullptr));
    const ThreadCase cases[] = {
        {"a thread of its own making one host call", false, 1, 1, 1},
        {"a thread of its own making three host calls", false, 3, 1, 1},
        {"a thread the VM made", true, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = jvm.events().size();
        std::thread::id id;
        std::thread worker([&] {
            id = std::this_thread::get_id();
            if (c.madeByTheVm) jvm.adoptCallingThread();
            for (int i = 0; i < c.hostCalls; ++i)
                Java_com_velk_catcare_VelkNative_hostCall(env(), nullptr, str("onMore"));
        });
        worker.join();
        const auto events = jvm.events();
        int attaches = 0, detaches = 0;
        for (size_t i = before; i < events.size(); ++i) {
            EXPECT_EQ(events[i].thread, id);
            (events[i].attach ? attaches : detaches) += 1;
        }
        EXPECT_EQ(attaches, c.attaches);
        EXPECT_EQ(detaches, c.detaches);
        if (events.size() > before) {
            EXPECT_FALSE(events.back().attach) << "the last word is a detach";
        }
    }
}

}  // namespace
