#pragma once

#include "clock_text.h"
#include "command_guard.h"

#include <QObject>

class PreviewModel;
class QDateTime;
class QTimer;

// The date and the time in the preview's `data` and `vremya`, from `clock`: the time follows every
// whole second, each change a command of the window.
class CaptionClock : public QObject {
    Q_OBJECT

public:
    CaptionClock(PreviewModel& model, Clock clock, CommandRunner runCommand, QObject* parent);

    // The date and the time of `moment`, as the start writes them.
    void ShowMoment(const QDateTime& moment);
    // Of the present moment.
    void ShowNow();

private:
    void Timer1Timer();

    PreviewModel& model_;
    Clock clock_;
    CommandRunner runCommand_;
    QTimer* timer1_;  // one tick at a time, each set to the next whole second
};
