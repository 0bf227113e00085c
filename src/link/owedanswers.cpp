/*
 * Keeps what a connection owes as a list in write order, each entry numbered from 1. expect
 * appends; crossOff removes the oldest matching entry and marks the pongs ahead of it late; the
 * counting queries read the late and waited flags these set.
 */
#include "link/owedanswers.h"

#include "platform/text.h"

#include <algorithm>

void OwedAnswers::expect(Kind kind, const QString &tabId, bool waited)
{
    // Only pongs and database lists can be waited. Only results keep a tab id.
    m_entries.append(Entry { kind, false, waited && kind != Kind::Result, ++m_lastNumber,
        kind == Kind::Result ? tabId : QString() });
}

bool OwedAnswers::crossOff(Kind kind, const QString &tabId, bool *waited)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry &entry = m_entries.at(i);
        if (entry.kind != kind)
            continue;
        // A result with an empty tab id never matches, not even an entry whose own id is empty.
        if (kind == Kind::Result && (tabId.isEmpty() || !platform::textEquals(entry.tabId, tabId)))
            continue;
        if (waited)
            *waited = entry.waited;
        m_entries.removeAt(i);
        // The server answers in order: a pong written before this frame and still owed was
        // skipped or comes late.
        for (qsizetype j = 0; j < i; ++j) {
            if (m_entries.at(j).kind == Kind::Pong)
                m_entries[j].late = true;
        }
        return true;
    }
    return false;
}

void OwedAnswers::markPongsLate()
{
    for (Entry &entry : m_entries) {
        if (entry.kind == Kind::Pong)
            entry.late = true;
    }
}

int OwedAnswers::latePongs() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
        [](const Entry &entry) { return entry.kind == Kind::Pong && entry.late; }));
}

// A pong owed on time or a database list owed: its cycle's list is still to come.
static bool cycleUnderway(OwedAnswers::Kind kind, bool late)
{
    return kind == OwedAnswers::Kind::DatabaseList || (kind == OwedAnswers::Kind::Pong && !late);
}

int OwedAnswers::cyclesUnderway() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
        [](const Entry &entry) { return cycleUnderway(entry.kind, entry.late); }));
}

bool OwedAnswers::waitedCycleUnderway() const
{
    return std::any_of(m_entries.cbegin(), m_entries.cend(),
        [](const Entry &entry) { return entry.waited && cycleUnderway(entry.kind, entry.late); });
}

quint64 OwedAnswers::watchedPing() const
{
    for (const Entry &entry : m_entries) {
        // Late pongs are passed over, but a result reached before any on-time pong switches the
        // watch off.
        if (entry.kind == Kind::Result)
            return 0;
        if (entry.kind == Kind::Pong && !entry.late)
            return entry.number;
    }
    return 0;
}
