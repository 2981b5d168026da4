#pragma once

#include <dlfcn.h>

namespace kavanti {

/// A library of the system's that is opened when it is first needed rather than with the app,
/// and kept open for the rest of the run.
class LateLibrary {
public:
    explicit LateLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    /// Points `call` at the library's `symbol`, or at nothing where it has none.
    template <typename Call>
    void find(Call& call, const char* symbol)
    {
        call = handle_ ? reinterpret_cast<Call>(dlsym(handle_, symbol)) : nullptr;
        complete_ = complete_ && call;
    }

    /// The library was there, and so was every symbol looked for in it.
    [[nodiscard]] bool complete() const { return complete_; }

private:
    void* handle_;
    bool complete_ = handle_ != nullptr;
};

} // namespace kavanti
