// Feeds arbitrary bytes to the Open command's reader, the same way a chosen file reaches it,
// and checks what the reader promises beyond not crashing: only CommandError escapes, a file
// that is refused or fails leaves the preview untouched, a line after the data moves no entry,
// and saving an opened scheme and opening the saved file again gives back the same preview.

#include "capture_scheme.h"
#include "command_error.h"
#include "memory_file.h"
#include "open_scheme.h"
#include "preview_model.h"
#include "scheme_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using PreviewColours = std::vector<std::array<TColor, kColourRoleCount>>;

PreviewColours AllColours(const PreviewModel& model)
{
    PreviewColours colours;
    for (const PreviewElement& element : model.Elements())
        colours.push_back(element.colours);
    return colours;
}

// Aborting hands the input to libFuzzer as a crash, with the broken promise on stderr.
void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryFile file;
    // Copied for each input: far cheaper than building the layout again, and the same start.
    static const PreviewModel startModel;
    static const PreviewColours startColours = AllColours(startModel);

    file.Replace({reinterpret_cast<const char*>(data), size});
    PreviewModel model = startModel;
    SchemeText col;
    try {
        if (OpenSchemeFile(model, col, file.Path()) != OpenResult::Applied) {
            Require(AllColours(model) == startColours, "a text that is no scheme leaves the preview as it was");
            return 0;
        }
    } catch (const CommandError&) {
        Require(AllColours(model) == startColours, "a file that fails to apply leaves the preview as it was");
        return 0;
    }

    // "end" reads as no colour: after the last line, it is no data whatever the text before it.
    file.Replace(std::string(reinterpret_cast<const char*>(data), size) + "\nend\n");
    PreviewModel withLineAfter = startModel;
    Require(OpenSchemeFile(withLineAfter, col, file.Path()) == OpenResult::Applied, "a line after the data is accepted");
    Require(AllColours(withLineAfter) == AllColours(model), "a line after the data moves no entry");

    file.Replace(JoinLines(CaptureScheme(model, "fuzz")));
    PreviewModel reopened = startModel;
    Require(OpenSchemeFile(reopened, col, file.Path()) == OpenResult::Applied, "a saved scheme is accepted");
    Require(AllColours(reopened) == AllColours(model), "a saved scheme opens to the preview it was saved from");
    return 0;
}
