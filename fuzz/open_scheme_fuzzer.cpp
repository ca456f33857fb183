// Feeds arbitrary bytes to the Open command's reader, as the bytes read from a chosen file, and
// checks what the reader promises beyond not crashing: only CommandError escapes, a text that is
// refused or fails leaves the preview untouched, a line after the data (after the text as read,
// for UTF-16) moves no entry, and saving an opened scheme and opening the saved text again gives
// back the same preview. Reading a file hands on its bytes whatever they are, so the inputs skip
// the file: preview_tests opens a file of every length an input can have as its bytes
// (OpenSchemeBytesTest).

#include "capture_scheme.h"
#include "command_error.h"
#include "fuzz_checks.h"
#include "open_scheme.h"
#include "preview_model.h"
#include "preview_snapshot.h"
#include "scheme_text.h"
#include "utf16_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "end" reads as no colour: after the last line, it is no data whatever the text before it.
constexpr std::string_view kLineAfter = "\nend\n";

// One model serves every input: opening changes nothing but the colours, and once every group has
// been set, setting the 38 group colours back restores all of them. So each input costs its reads
// and a comparison of the colours, not a copy of the whole model with its layout, names and hints.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static PreviewModel& model = StartedPreview();
    static const PreviewSnapshot start(model);
    static PreviewSnapshot opened(model);

    // Made for each input: libFuzzer takes an input that leaves more blocks allocated than it
    // found for a leak, and checks it again, slowly.
    SchemeText col;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        if (OpenSchemeBytes(model, col, bytes) != OpenResult::Applied) {
            Require(start.Matches(model), "a text that is no scheme leaves the preview as it was");
            return 0;
        }
    } catch (const CommandError&) {
        Require(start.Matches(model), "a text that fails to apply leaves the preview as it was");
        return 0;
    }

    // A line goes after the text the reader took: UTF-16 behind its mark is read as its bytes in
    // windows-1251, and a text that begins with a mark again in those would be taken for UTF-16 twice.
    const std::optional<std::string> fromUtf16 = Utf16AsWindows1251(bytes);
    const std::string_view text = fromUtf16 ? std::string_view(*fromUtf16) : bytes;
    if (fromUtf16 && Utf16AsWindows1251(text)) {
        start.Restore(model);
        return 0;
    }

    opened.Take(model);
    // Every group away from its colour first, so that opening has to set each one.
    opened.Invert(model);
    std::string withLineAfter;
    withLineAfter.reserve(text.size() + kLineAfter.size());
    withLineAfter.append(text).append(kLineAfter);
    Require(OpenSchemeBytes(model, col, withLineAfter) == OpenResult::Applied, "a line after the data is accepted");
    Require(opened.Matches(model), "a line after the data moves no entry");

    const std::string saved = JoinLines(CaptureScheme(model, "fuzz"));
    // Every group away from the colour it was saved with, so that reopening has to set each one.
    opened.Invert(model);
    Require(OpenSchemeBytes(model, col, saved) == OpenResult::Applied, "a saved scheme is accepted");
    Require(opened.Matches(model), "a saved scheme opens to the preview it was saved from");
    start.Restore(model);
    return 0;
}
