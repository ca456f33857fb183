#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// A file that lives only in memory yet has a path, so that a reader which takes a path reads
// it exactly as it reads a file on disk, without touching the disk once per input.
class MemoryFile {
public:
    MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile();

    void Replace(std::string_view bytes);
    const std::string& Path() const { return path_; }

private:
    int fd_;
    off_t size_ = 0;
    std::string path_;
};
