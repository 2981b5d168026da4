#pragma once

#include "platform/descriptor.h"

#include <memory>

namespace kavanti {

/// A call to the system that fails the first few times it is made, as a busy system or a failing
/// disk makes it fail.
struct Fault {
    enum class Call { None, Open, Read, Lock };
    Call call = Call::None;
    int error = 0;
    int times = 1;
};

/// The system's own calls, but for `fault`.
inline SystemCalls withFault(const Fault& fault)
{
    const auto left = std::make_shared<int>(fault.times);
    const auto failing = [left, fault](Fault::Call call) {
        if (call != fault.call || *left <= 0)
            return false;
        --*left;
        errno = fault.error;
        return true;
    };
    SystemCalls calls;
    calls.open = [failing](const char* path, int flags, mode_t mode) {
        return failing(Fault::Call::Open) ? -1 : ::open(path, flags, mode);
    };
    calls.read = [failing](int descriptor, void* buffer, size_t size) {
        return failing(Fault::Call::Read) ? -1 : ::read(descriptor, buffer, size);
    };
    calls.lock = [failing](int descriptor, int operation) {
        return failing(Fault::Call::Lock) ? -1 : ::flock(descriptor, operation);
    };
    return calls;
}

} // namespace kavanti
