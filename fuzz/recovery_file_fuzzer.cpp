// Feeds arbitrary bytes to the reader of recovery files, as a start finds them: the bytes lie in
// the state folder as the recovery file of an editor that no longer runs, and a new editor's slot
// takes them over (RecoveryFile::TakeOver). Besides crashes and sanitizer reports it stops unless:
// - the file is either offered back or set aside, never both and never neither;
// - what is offered back is the scheme "Открыть" would apply from those bytes, with its colours;
// - a file set aside keeps its bytes, and no more than the newest three stay set aside;
// - nothing but the slot's own files is left in the folder.

#include "apply_scheme.h"
#include "command_error.h"
#include "fuzz_checks.h"
#include "open_scheme.h"
#include "preview_model.h"
#include "preview_snapshot.h"
#include "recovery_file.h"
#include "scratch_folder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string Read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFolder folder;
    static PreviewModel& model = StartedPreview();
    static const PreviewSnapshot start(model);
    static PreviewSnapshot opened(model);

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder.Path("recovery-2.col"), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    // What "Открыть" makes of the same bytes.
    SchemeText col;
    bool applies = false;
    try {
        applies = OpenSchemeBytes(model, col, bytes) == OpenResult::Applied;
    } catch (const CommandError&) {
    }
    opened.Take(model);
    start.Restore(model);

    RecoveryFile::Trouble trouble;
    std::optional<RecoveryFile> slot = RecoveryFile::Open(folder.Path(""), trouble);
    Require(slot.has_value() && slot->HasSlot(), "a slot is free in a folder of one's own");
    const RecoveryFile::Found found = slot->TakeOver();
    Require(found.left.has_value() != !found.setAside.empty(), "the file is offered back or set aside, not both");
    if (found.left) {
        Require(applies, "only what opens is offered back");
        Require(found.left->text == col, "the scheme offered back is the one opened from the bytes");
        ApplyScheme(model, found.left->text, FirstDataLine(found.left->text));
        Require(opened.Matches(model), "the scheme offered back gives the colours opened from the bytes");
        start.Restore(model);
        Require(Read(slot->Path()) == bytes, "the file taken over keeps its bytes");
    } else {
        Require(!applies, "what opens is not set aside");
        Require(found.setAside.size() == 1 && Read(found.setAside.front()) == bytes, "a file set aside keeps its bytes");
    }
    slot->Remove();
    slot.reset();

    std::vector<std::string> names = folder.Names();
    const auto aside = std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("damaged-"); });
    Require(aside <= RecoveryFile::kKeptDamaged, "only the newest set aside stay");
    Require(static_cast<std::size_t>(aside) == names.size(), "nothing else is left in the folder");
    // Set-aside files are named by the second: they go now and then, so that the count stays in reach.
    if (aside == RecoveryFile::kKeptDamaged)
        for (const std::string& name : names)
            folder.Remove(name);
    return 0;
}
