#pragma once
// The longest gap between ticks of a 1 ms timer on the GUI thread, read on a given clock:
// how long the thread was kept from its event loop while something ran. onTick, when set,
// runs on every tick.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

struct GapWatch
{
    explicit GapWatch(const QElapsedTimer &clock)
        : m_clock(clock)
    {
        m_tick.setInterval(1);
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (now - last > longest) {
                longest = now - last;
                longestEnd = now;
            }
            last = now;
            if (onTick)
                onTick();
        });
    }
    void start()
    {
        last = m_clock.nsecsElapsed();
        m_tick.start();
    }
    void stop() { m_tick.stop(); }

    qint64 last = 0, longest = 0, longestEnd = 0; // nanoseconds on the clock
    std::function<void()> onTick;

private:
    const QElapsedTimer &m_clock;
    QTimer m_tick;
};
