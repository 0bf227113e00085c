#pragma once
// What one connection is owed, in the order the frames were written: a pong for each ping, a
// database list for each getlist and a result for each search or browse request, known by its
// tab id (compared ignoring case, as the router compares it). An arriving message crosses off
// only what it answers: the oldest pong, the oldest database list, or the oldest result with its
// tab id. A message that answers nothing owed crosses off nothing.
//
// A pong does not say which ping it answers, and the server answers in order. So a pong still
// owed when the answer to a later frame arrives is late, and so is every pong owed when the
// watchdog reports. A late pong stays owed (its answer may still come and carry on its cycle),
// but it no longer counts as a cycle under way nor holds up the watch of a newer ping.
//
// A cycle started for no request (Connect to Server, a new window) is waited for by the user: its
// pong and then its database list are owed as waited. Every other cycle is there to carry a
// queued request; whoever waits for that request waits through the request itself.
#include <QList>
#include <QString>

class OwedAnswers
{
public:
    enum class Kind { Pong, DatabaseList, Result };

    void clear() { m_entries.clear(); }
    // A frame was written: its answer is owed. tabId names a result's tab; waited marks a pong
    // or database list of a cycle the user waits for.
    void expect(Kind kind, const QString &tabId = QString(), bool waited = false);
    // Crosses off what an arriving answer answers; false when it answers nothing owed. The
    // pongs still owed ahead of what it answers become late. *waited tells whether what it
    // crossed off was owed as waited.
    bool crossOff(Kind kind, const QString &tabId = QString(), bool *waited = nullptr);
    // The watchdog has reported: every pong owed now is late.
    void markPongsLate();

    bool isEmpty() const { return m_entries.isEmpty(); }
    int size() const { return int(m_entries.size()); }
    int latePongs() const;
    // Cycles whose database list is still to come: the pongs owed on time and the lists owed.
    int cyclesUnderway() const;
    // Whether a cycle the user waits for is under way: its pong owed on time, or its list owed.
    bool waitedCycleUnderway() const;
    // The number of the ping whose pong the watchdog times: the oldest pong owed on time, unless a
    // result is owed ahead of it (the server answers in order, and a search may take as long as
    // it needs); 0 otherwise. A pong or database list owed ahead never holds the watch up.
    quint64 watchedPing() const;

private:
    struct Entry
    {
        Kind kind;
        bool late = false;
        bool waited = false;
        quint64 number = 0; // in the order written, from 1
        QString tabId;
    };
    QList<Entry> m_entries;
    quint64 m_lastNumber = 0;
};
