#pragma once

#include <string>
#include <string_view>
#include <vector>

// A fresh folder for the files one run writes, removed with them at the end. It lies in memory
// where the system offers a folder there, so that saving, which waits for the disk, costs no disk.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::string Path(std::string_view name) const;
    // The names in the folder, in order; hidden ones too.
    std::vector<std::string> Names() const;
    void Remove(std::string_view name) const;

private:
    std::string folder_;
};
