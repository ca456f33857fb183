#include "caption_clock.h"

#include "preview_model.h"

#include <QDateTime>
#include <QLocale>
#include <QTimer>

#include <utility>

CaptionClock::CaptionClock(PreviewModel& model, Clock clock, CommandRunner runCommand, QObject* parent)
    : QObject(parent)
    , model_(model)
    , clock_(std::move(clock))
    , runCommand_(std::move(runCommand))
    , timer1_(new QTimer(this))
{
    // A coarse timer may fire up to a twentieth early, in the second before the one it is for.
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &CaptionClock::Timer1Timer);
    timer1_->start(TimeToNextTick(clock_().time()));
}

void CaptionClock::ShowMoment(const QDateTime& moment)
{
    const QLocale locale = QLocale::system();
    model_.SetCaption("data", DateText(moment.date(), locale).toStdString());
    model_.SetCaption("vremya", TimeText(moment.time(), locale).toStdString());
}

void CaptionClock::ShowNow()
{
    ShowMoment(clock_());
}

// Each tick sets the next, for just after the next whole second: ticks a fixed second apart would
// change the seconds at a chance moment of the system's second and fall behind with every late one.
void CaptionClock::Timer1Timer()
{
    const QTime now = clock_().time();
    timer1_->start(TimeToNextTick(now));
    runCommand_([this, &now] { model_.SetCaption("vremya", TimeText(now, QLocale::system()).toStdString()); });
}
