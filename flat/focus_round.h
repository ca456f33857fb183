#pragma once

#include <span>

class QObject;
class QWidget;

// The keyboard goes on from `from` to the next widget of `round`, or back to the one before, and
// round from the last to the first; it stays within the round. False, and nothing moves, when
// `from` is none of the round.
bool MoveFocusInRound(std::span<QWidget* const> round, const QObject* from, bool forward);
