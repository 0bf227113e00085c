/*
 * Cuts the client's byte stream into request frames. takeFrames finds a mark, reads the verb to
 * learn how many separators to count, and decides where the frame ends; parseFrame then splits the
 * frame's text into fields. Complete frames are removed from the front of the caller's buffer, and
 * partial ones stay for the next call.
 */
#include "peer/framesplitter.h"

namespace peer {

namespace {
const QByteArray kSeparator = "]':'[";
const QByteArray kMark = "QuIl]':'[";
} // namespace

Frame parseFrame(const QByteArray &raw)
{
    Frame frame;
    frame.raw = raw;
    frame.fields = QString::fromUtf8(raw).split(QString::fromLatin1(kSeparator));
    return frame;
}

QList<Frame> takeFrames(QByteArray &buffer, bool quiet)
{
    QList<Frame> frames;
    for (;;) {
        const qsizetype start = buffer.indexOf(kMark);
        if (start < 0) {
            // Keep a tail that may be the beginning of a mark.
            const qsizetype keep = qMin<qsizetype>(buffer.size(), kMark.size() - 1);
            if (quiet)
                buffer.clear();
            else
                buffer.remove(0, buffer.size() - keep);
            return frames;
        }
        buffer.remove(0, start);
        const qsizetype verbEnd = buffer.indexOf(kSeparator, kMark.size());
        if (verbEnd < 0)
            return frames;
        const QByteArray verb = buffer.mid(kMark.size(), verbEnd - kMark.size());
        const int separators = verb == "quil-search" ? 8 : 7;
        // Counting starts at 0, so the separator inside the mark counts first: 8 separators give a
        // search frame's 9 fields.
        qsizetype pos = 0;
        int found = 0;
        while (found < separators) {
            const qsizetype at = buffer.indexOf(kSeparator, pos);
            if (at < 0)
                return frames;
            pos = at + kSeparator.size();
            ++found;
        }
        qsizetype end;
        if (verb == "quil-ping" || verb == "quil-getlist") {
            end = pos;
        } else {
            end = buffer.indexOf(kMark, pos);
            if (end < 0) {
                // Without quiet the frame might still grow, so it waits; with quiet it ends at the
                // end of the buffer.
                if (!quiet)
                    return frames;
                end = buffer.size();
            }
        }
        frames << parseFrame(buffer.left(end));
        buffer.remove(0, end);
    }
}

} // namespace peer
