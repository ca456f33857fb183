/*
 * Times reading, applying, capturing and opening a colour scheme, each against the bare system
 * calls of a checked read of the same saved file. One saved file, written once from the bronze
 * scheme and removed when the program exits, is shared through Saved(). ApplyBronze, Capture and
 * OpenSaved label themselves with kBaseline and a limit, so the ratio reporter fails the run when
 * they exceed 0.5, 0.5 and 1.5 times the baseline.
 */
#include "apply_scheme.h"
#include "builtin_schemes.h"
#include "capture_scheme.h"
#include "open_scheme.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace {

constexpr const char* kBaseline = "ReadAndSplit(saved file)";

// A scheme saved from `bronze` as the editor writes it: 64 lines, 1049 bytes.
class SavedFile {
public:
    SavedFile()
        : path_((std::filesystem::temp_directory_path() / ("col-editor-bench-" + std::to_string(::getpid()) + ".col"))
                    .string())
    {
        PreviewModel model;
        ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
        WriteSchemeFile(path_, CaptureScheme(model, "bench"));
    }
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;
    ~SavedFile() { std::filesystem::remove(path_); }

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const SavedFile& Saved()
{
    // Made on first use, so only benchmarks that reach it write the file; the static is destroyed,
    // and the file removed, at program exit.
    static const SavedFile file;
    return file;
}

// The least a reader that looks before it reads has to do: the system calls of the safe open (a
// look at the path, open, a look at the open file, one read, close), then the lines.
void ReadAndSplit(benchmark::State& state)
{
    const char* path = Saved().Path().c_str();
    std::array<char, 4096> buffer;
    for (auto _ : state) {
        struct stat status {};
        ::stat(path, &status);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        ::fstat(fd, &status);
        // A single read into the 4096-byte buffer takes the whole 1049-byte file, and SplitLines
        // sees exactly the bytes read.
        const ssize_t size = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        SchemeText lines = SplitLines(std::string_view(buffer.data(), static_cast<std::size_t>(size)));
        benchmark::DoNotOptimize(lines);
    }
}

void ApplyBronze(benchmark::State& state)
{
    PreviewModel model;
    const SchemeText& bronze = FindBuiltinScheme("bronze").text;
    for (auto _ : state) {
        ApplyScheme(model, bronze, kBuiltinFirstDataLine);
        benchmark::ClobberMemory();
    }
    state.SetLabel(BaselineLabel(kBaseline, 0.5));
}

void Capture(benchmark::State& state)
{
    PreviewModel model;
    ApplyScheme(model, FindBuiltinScheme("bronze").text, kBuiltinFirstDataLine);
    for (auto _ : state) {
        SchemeText saved = CaptureScheme(model, "bench");
        benchmark::DoNotOptimize(saved);
    }
    state.SetLabel(BaselineLabel(kBaseline, 0.5));
}

void OpenSaved(benchmark::State& state)
{
    PreviewModel model;
    const std::string& path = Saved().Path();
    for (auto _ : state) {
        SchemeText col;
        OpenSchemeFile(model, col, path);
        benchmark::ClobberMemory();
    }
    state.SetLabel(BaselineLabel(kBaseline, 1.5));
}

}  // namespace

// Each registration renames its function; this first name must equal kBaseline, which the other
// benchmarks' labels refer to.
BENCHMARK(ReadAndSplit)->Name(kBaseline);
BENCHMARK(ApplyBronze)->Name("ApplyScheme(bronze)");
BENCHMARK(Capture)->Name("CaptureScheme");
BENCHMARK(OpenSaved)->Name("OpenSchemeFile(saved file)");
