#pragma once

#include "platform/descriptor.h"

#include <memory>

namespace kavanti {

/// A call to the system that fails the first few times it is made, as a busy system, a failing
/// disk or a file system that refuses a step makes it fail.
struct Fault {
    enum class Call { None, Open, MakeFolder, Read, Write, SetMode, Sync, Rename, Lock };
    Call call = Call::None;
    int error = 0;
    int times = 1;
    /// Calls of that kind that succeed before the first that fails.
    int skip = 0;
};

/// The system's own calls, but for `fault`.
inline SystemCalls withFault(const Fault& fault)
{
    const auto left = std::make_shared<int>(fault.times);
    const auto skipping = std::make_shared<int>(fault.skip);
    const auto failing = [left, skipping, fault](Fault::Call call) {
        if (call != fault.call || *left <= 0)
            return false;
        if (*skipping > 0) {
            --*skipping;
            return false;
        }
        --*left;
        errno = fault.error;
        return true;
    };
    using Call = Fault::Call;
    const SystemCalls system;
    SystemCalls calls;
    calls.open = [failing, system](int folder, const char* name, int flags, mode_t mode) {
        return failing(Call::Open) ? -1 : system.open(folder, name, flags, mode);
    };
    calls.makeFolder = [failing](const char* path, mode_t mode) {
        return failing(Call::MakeFolder) ? -1 : ::mkdir(path, mode);
    };
    calls.read = [failing](int descriptor, void* buffer, size_t size) {
        return failing(Call::Read) ? -1 : ::read(descriptor, buffer, size);
    };
    calls.write = [failing](int descriptor, const void* buffer, size_t size) {
        return failing(Call::Write) ? -1 : ::write(descriptor, buffer, size);
    };
    calls.setMode = [failing](int descriptor, mode_t mode) {
        return failing(Call::SetMode) ? -1 : ::fchmod(descriptor, mode);
    };
    calls.sync = [failing](int descriptor) {
        return failing(Call::Sync) ? -1 : ::fsync(descriptor);
    };
    calls.rename = [failing](int fromFolder, const char* from, int toFolder, const char* to,
                             unsigned int flags) {
        return failing(Call::Rename) ? -1 : ::renameat2(fromFolder, from, toFolder, to, flags);
    };
    calls.lock = [failing](int descriptor, int operation) {
        return failing(Call::Lock) ? -1 : ::flock(descriptor, operation);
    };
    return calls;
}

} // namespace kavanti
