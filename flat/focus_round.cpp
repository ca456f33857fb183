/*
 * Moves the focus around a fixed ring of widgets, wrapping at both ends.
 */
#include "focus_round.h"

#include <QWidget>

#include <algorithm>

bool MoveFocusInRound(std::span<QWidget* const> round, const QObject* from, bool forward)
{
    const auto at = std::ranges::find(round, from);
    if (at == round.end())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(round.size());
    // Stepping back adds count − 1 instead of subtracting 1, so the sum stays non-negative: with 3
    // widgets, back from index 0 gives (0 + 2) % 3 = 2.
    const std::ptrdiff_t next = ((at - round.begin()) + (forward ? 1 : count - 1)) % count;
    round[static_cast<std::size_t>(next)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
