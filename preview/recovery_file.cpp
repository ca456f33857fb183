/*
 * Keeps a running editor's unsaved colours as a scheme file in its slot. Open wraps the slot
 * handling of RecoverySlots. TakeOver decides which left-behind files count by trying to open
 * their bytes as a scheme, and Keep writes the model's colours captured as a scheme named
 * "recovered".
 */
#include "recovery_file.h"

#include "capture_scheme.h"
#include "command_error.h"
#include "open_scheme.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kRecoveredName = "recovered";

}  // namespace

std::optional<RecoveryFile> RecoveryFile::Open(const std::string& folder, Trouble& trouble)
{
    std::optional<RecoverySlots> slots = RecoverySlots::Open(folder, trouble);
    if (!slots)
        return std::nullopt;
    return RecoveryFile(std::move(*slots));
}

RecoveryFile::RecoveryFile(RecoverySlots slots)
    : RecoverySlots(std::move(slots))
{
}

RecoveryFile::Found RecoveryFile::TakeOver()
{
    Found found;
    // Each candidate is tried on a throwaway model and text, and only OpenResult::Applied accepts
    // it. A thrown CommandError counts as refusal. Each accepted call overwrites found.left with
    // the text and its write time.
    const auto applies = [&found](const std::string& bytes, std::time_t written) {
        PreviewModel scratch;
        SchemeText text;
        try {
            if (OpenSchemeBytes(scratch, text, bytes) != OpenResult::Applied)
                return false;
        } catch (const CommandError&) {
            return false;
        }
        found.left = Left{std::move(text), written};
        return true;
    };
    // kSchemeFileLimit is passed down as the largest size worth trying.
    RecoverySlots::Found slots = RecoverySlots::TakeOver(kSchemeFileLimit, applies);
    found.setAside = std::move(slots.setAside);
    found.leftAlone = std::move(slots.leftAlone);
    return found;
}

bool RecoveryFile::Keep(const PreviewModel& model)
{
    return RecoverySlots::Keep(JoinLines(CaptureScheme(model, kRecoveredName)));
}
