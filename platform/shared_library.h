#pragma once

namespace brelko {

// A shared library opened by its file name, as the dynamic loader finds it, and kept loaded to the end of
// the process: what it hands out (samples, devices, controllers) lives as long as the program.
class SharedLibrary {
public:
    explicit SharedLibrary(const char* file);

    bool loaded() const { return handle_ != nullptr; }

    // Sets call to the library's function of that name; false when the library or the name is missing.
    template <typename Call> bool bind(const char* name, Call& call) const {
        call = reinterpret_cast<Call>(symbol(name));
        return call != nullptr;
    }

private:
    void* symbol(const char* name) const;

    void* handle_;
};

} // namespace brelko
