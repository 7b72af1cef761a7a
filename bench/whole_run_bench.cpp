// A whole autoplayed run of five rounds as a player's machine runs it: the game's own program
// started afresh on a new user folder, its start-up, loading and exit (the saves landing on the
// disk) included. Reported as "sim_x_real": the game time the run played over the wall time the
// process took, one benchmark per seed.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// The report's "simulated_seconds", or 0 when the run printed none.
double simulated_seconds(const std::string& report) {
    const std::string key = "\"simulated_seconds\":";
    size_t at = report.rfind(key);
    return at == std::string::npos ? 0.0 : std::strtod(report.c_str() + at + key.size(), nullptr);
}

/// Runs the game once; what it printed on stdout, or nothing when it could not be run.
std::string run_game(const std::string& seed, const fs::path& user_dir) {
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {CUEBOUND_GAME, "--headless",     "--autoplay", "--seed",
                                     seed,          "--rounds",       "5",          "--report",
                                     "--user-dir",  user_dir.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, CUEBOUND_GAME, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string printed;
    char buffer[4096];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return {};
    return printed;
}

void BM_WholeProcessAutoplay(benchmark::State& state) {
    const std::string seed = std::to_string(state.range(0));
    const fs::path scratch =
        fs::temp_directory_path() / ("whole_run_bench_" + std::to_string(::getpid()) + "_" + seed);
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
        auto start = std::chrono::steady_clock::now();
        std::string report = run_game(seed, scratch);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (report.empty()) {
            state.SkipWithError("the game did not run to its report");
            break;
        }
        simulated += simulated_seconds(report);
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    state.counters["sim_x_real"] = wall > 0.0 ? simulated / wall : 0.0;
}
BENCHMARK(BM_WholeProcessAutoplay)->DenseRange(1, 10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
