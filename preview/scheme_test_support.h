#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Table rows print as their name when a case fails.
template <typename Case>
    requires requires(const Case& row) { std::string_view(row.name); }
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

// The message of the CommandError the call throws, or "no error".
std::string CommandErrorMessage(const std::function<void()>& call);

enum class ByteOrder { LittleEndian, BigEndian };

// The text as an editor saves it as UTF-16: the byte-order mark, then two bytes a unit.
std::string Utf16File(std::u16string_view text, ByteOrder order);
// Each byte of an ASCII text as one UTF-16 unit.
std::u16string Widened(std::string_view ascii);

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
