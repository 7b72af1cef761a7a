#include "engine/io/links.h"

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/log.h"

#if defined(__linux__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace engine {

namespace {

bool _starts_with_no_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

std::string& opener() {
    static std::string program = "xdg-open";
    return program;
}

#if defined(__linux__)
/// How long the opener may take to say it failed before the page counts as opening: a desktop's
/// opener hands the address on at once, and one that starts the browser itself may not return.
constexpr auto OPENER_VERDICT = std::chrono::milliseconds(800);

bool spawn_opener(const std::string& url) {
    std::string program = opener();
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)) {
        Log::warn("Could not open [%s]: %s cannot be started (%s)", url, program,
                  std::strerror(error));
        return false;
    }
    auto deadline = std::chrono::steady_clock::now() + OPENER_VERDICT;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            Log::warn("Could not open [%s]: %s failed (status %d)", url, program, status);
            return false;
        }
        if (done < 0) return true;  // reaped elsewhere: it started, which is all we can tell
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Still running: the browser is on its way. Someone must still collect the child.
    std::thread([pid] {
        int ignored = 0;
        waitpid(pid, &ignored, 0);
    }).detach();
    return true;
}
#endif

}  // namespace

bool Links::is_web_address(std::string_view url) {
    std::string_view rest;
    if (_starts_with_no_case(url, "https://")) {
        rest = url.substr(8);
    } else if (_starts_with_no_case(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    std::size_t host_end = rest.find_first_of("/?#");
    std::string_view host = rest.substr(0, host_end);
    if (host.empty()) return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool Links::open(std::string_view url) {
    if (!is_web_address(url)) {
        Log::warn("Refused to open [%s]: not a web address", url);
        return false;
    }
#if defined(__linux__)
    // SDL's own opener reports success before the opener has even started, so a machine with
    // none would look as if it had opened the page.
    return spawn_opener(std::string(url));
#else
    if (SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::warn("Could not open [%s]: %s", url, SDL_GetError());
    return false;
#endif
}

void Links::set_opener(std::string program) {
    opener() = std::move(program);
}

}  // namespace engine
