#pragma once
// A shared library opened the first time it is needed rather than by the loader at start: a
// process that never needs it (a headless run reads no picture and opens no sound output) does
// not pay for mapping it and everything it depends on.

#include <string>

namespace engine {

class SharedLibrary {
public:
    /// `name` as the dynamic loader looks it up, such as "libz.so.1".
    explicit SharedLibrary(std::string name) : name_(std::move(name)) {}
    // Kept open for the life of the process: code may still hold its functions at exit.
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Opens the library on the first call; false, said once on the log, when it cannot be.
    bool open();
    /// Sets `function` to the library's function named `symbol`: false, with a log line, when
    /// the library is not open or has no such function.
    template <class F>
    bool bind(F*& function, const char* symbol) {
        function = reinterpret_cast<F*>(_symbol(symbol));
        return function != nullptr;
    }

private:
    void* _symbol(const char* symbol);

    std::string name_;
    void* handle_ = nullptr;
    bool tried_ = false;
};

}  // namespace engine
