#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder for one test's files, removed with everything in it at the end.
class TestFolder {
public:
    TestFolder();
    // In `parent` rather than the temporary folder.
    explicit TestFolder(const std::filesystem::path& parent);
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder();

    std::string Path(std::string_view name) const;
    std::string Write(std::string_view name, std::string_view bytes) const;
    static std::string Read(const std::string& path);
    std::vector<std::string> Names() const;

private:
    std::filesystem::path folder_;
};
