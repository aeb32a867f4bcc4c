// Static calls into the host application: argument-less methods by name ("showAdmobJNI") and
// methods answering a string ("getSDPictures"). On a phone the JNI host forwards them to the
// Java side; on the desktop a simulated host answers. With no host installed every call is a
// silent no-op and string calls answer "".
#pragma once

#include <memory>
#include <string>

namespace eng {

class Host {
public:
    virtual ~Host() = default;
    virtual void call(const std::string& method) = 0;
    virtual std::string callString(const std::string& method) = 0;

    static void install(std::shared_ptr<Host> host);
    static Host* current();
    static void invoke(const std::string& method);
    static std::string invokeString(const std::string& method);
};

}  // namespace eng
