// Takes the Save command's road with any name and any colours: the name prompt's "OK", the
// capture, the file written, and the file opened again. It checks that the name is refused with
// the prompt's message exactly when windows-1251 cannot hold it or it is blank, that an accepted
// name is written as its windows-1251 bytes, that the colours come back as they were saved, and
// that a save leaves one whole file or, when it fails, none.
//
// The input ends in the 38 colours and two choices; the bytes before them make the name, either
// as they stand or, four bytes a character, as characters from anywhere in Unicode.

#include "capture_scheme.h"
#include "colour_group.h"
#include "command_error.h"
#include "file_bytes.h"
#include "fuzz_checks.h"
#include "open_scheme.h"
#include "preview_model.h"
#include "preview_snapshot.h"
#include "scheme_name.h"
#include "scheme_text.h"
#include "scratch_folder.h"
#include "windows1251_encoding.h"
#include "windows1251_reference.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Where the characters of a Unicode name come from: the blocks windows-1251 draws on, weighted
// towards them, and the whole of Unicode.
struct CharacterRange {
    char32_t first;
    char32_t count;
};
constexpr std::array kRanges{
    CharacterRange{0x0000, 0x80},      // ASCII, control characters included
    CharacterRange{0x0080, 0x80},      // Latin-1: no-break space, «, ©, …
    CharacterRange{0x0400, 0x100},     // Cyrillic
    CharacterRange{0x2000, 0x200},     // punctuation, currency and letterlike symbols: „ † € ™ №
    CharacterRange{0x0000, 0x110000},  // anywhere
};

std::string Utf8(char32_t character)
{
    if (character < 0x80)
        return std::string(1, static_cast<char>(character));
    // The first byte's mark, by the number of bytes.
    constexpr std::array<char32_t, 5> kLead{0, 0, 0xC0, 0xE0, 0xF0};
    const std::size_t length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string text(length, '\0');
    for (std::size_t at = length - 1; at > 0; --at, character >>= 6)
        text[at] = static_cast<char>(0x80 | (character & 0x3F));
    text[0] = static_cast<char>(kLead[length] | character);
    return text;
}

// Four bytes a character: the range, then three bytes of place in it. Surrogates are no characters.
std::string UnicodeName(std::string_view bytes)
{
    std::string name;
    for (; bytes.size() >= 4; bytes.remove_prefix(4)) {
        const auto byte = [bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
        const CharacterRange range = kRanges[byte(0) % kRanges.size()];
        char32_t character = range.first + (byte(1) | byte(2) << 8 | byte(3) << 16) % range.count;
        if (character >= 0xD800 && character <= 0xDFFF)
            character += 0x800;
        name += Utf8(character);
    }
    return name;
}

bool IsBlank(std::string_view name)
{
    const bool onlySpaces = name.find_first_not_of(' ') == std::string_view::npos;
    return (onlySpaces && name.size() <= 3) || name.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A name as windows-1251's code chart writes it: the bytes of the longest start of it made of the
// chart's characters.
struct ChartEncoding {
    std::string bytes;
    std::size_t length = 0;  // of the name, in UTF-8
};

ChartEncoding EncodeByTheChart(std::string_view name)
{
    static const std::map<std::string, char, std::less<>> byteOf = [] {
        std::map<std::string, char, std::less<>> bytes;
        for (int byte = 0; byte < 0x100; ++byte) {
            if (std::string character = Windows1251Character(static_cast<unsigned char>(byte)); !character.empty())
                bytes.emplace(std::move(character), static_cast<char>(byte));
        }
        return bytes;
    }();
    constexpr std::size_t kLongestCharacter = 3;  // in UTF-8
    ChartEncoding encoded;
    for (std::string_view rest = name; !rest.empty();) {
        std::size_t length = 1;
        auto found = byteOf.find(rest.substr(0, length));
        while (found == byteOf.end() && length < std::min(rest.size(), kLongestCharacter))
            found = byteOf.find(rest.substr(0, ++length));
        if (found == byteOf.end())
            break;
        encoded.bytes += found->second;
        encoded.length += length;
        rest.remove_prefix(length);
    }
    return encoded;
}

std::string DecodeByTheChart(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes)
        text += Windows1251Character(static_cast<unsigned char>(byte));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    static const std::string path = folder.Path("scheme.col");
    static const std::string unwritable = folder.Path("missing/scheme.col");
    static PreviewModel& model = StartedPreview();
    static PreviewSnapshot saved(model);

    FuzzedDataProvider input(data, size);
    for (int group = 0; group < kColourGroupCount; ++group)
        model.SetGroupColour(static_cast<ColourGroup>(group), input.ConsumeIntegralInRange<TColor>(0, 0xFFFFFF));
    const bool unicode = input.ConsumeBool();
    const bool writable = input.ConsumeIntegral<std::uint8_t>() % 16 != 0;
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const std::string name = unicode ? UnicodeName(rest) : rest;

    const SchemeNameVerdict verdict = JudgeSchemeName(name);
    const ChartEncoding encoded = EncodeByTheChart(name);
    if (IsBlank(name)) {
        Require(verdict.refusal == JudgeSchemeName("").refusal, "a blank name is refused as blank");
        return 0;
    }
    if (encoded.length < name.size()) {
        const std::string misfit = EncodeWindows1251(name).misfit;
        Require(misfit == "\xEF\xBF\xBD" || std::string_view(name).substr(encoded.length).starts_with(misfit),
                "the misfit is the first character the chart has no byte for, or stands for broken UTF-8");
        Require(!misfit.empty() && verdict.refusal == JudgeSchemeName(misfit).refusal,
                "a name windows-1251 cannot hold is refused, naming its first misfit");
        return 0;
    }
    Require(verdict.refusal.empty(), "a name windows-1251 holds is accepted");
    Require(verdict.bytes == encoded.bytes, "the name is written in windows-1251");

    saved.Take(model);
    const SchemeText save = CaptureScheme(model, verdict.bytes);
    const std::string written = JoinLines(save);
    try {
        WriteSchemeFile(writable ? path : unwritable, save);
        Require(writable, "a save to a missing folder fails");
    } catch (const CommandError&) {
        Require(!writable, "a save to a folder that is there succeeds");
        Require(folder.Names().empty(), "a failed save leaves no file");
        return 0;
    }
    Require(folder.Names() == std::vector<std::string>{"scheme.col"}, "a save leaves the one file and nothing beside it");
    Require(ReadFileBytes(path, kSchemeFileLimit).bytes == written, "the file holds the whole text");

    // Every group away from its saved colour, so that opening has to set each one.
    saved.Invert(model);
    SchemeText col;
    Require(OpenSchemeFile(model, col, path) == OpenResult::Applied, "a saved scheme is accepted");
    Require(saved.Matches(model), "a saved scheme opens to the colours it was saved with");
    Require(col.size() > 1 && DecodeByTheChart(col[1]) == name, "the name line reads back as the typed name");
    folder.Remove("scheme.col");
    return 0;
}
