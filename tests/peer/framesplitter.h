#pragma once
// Splitting the client's byte stream into request frames.
//
// Frames carry no terminator, so the rule is: a frame begins with the mark "QuIl]':'[";
// its verb (field 2) gives its field count (9 for "quil-search", 8 for the others);
// once all separators have arrived, a ping or getlist frame ends right after its last
// separator (its last field is always empty), and a browse or search frame ends where
// the next frame's mark begins, or, when no further frame follows, once the sender has
// paused (`quiet`). Fields never hold the separator, so counting separators is exact.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace peer {

struct Frame
{
    QByteArray raw;
    QStringList fields; // counted from 0
    QString verb() const { return fields.value(1); }
    QString field(int i) const { return fields.value(i); }
};

// Takes every complete frame from the front of buffer. Bytes before a frame's mark are
// dropped.
QList<Frame> takeFrames(QByteArray &buffer, bool quiet);

Frame parseFrame(const QByteArray &raw);

} // namespace peer
