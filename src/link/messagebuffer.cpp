#include "link/messagebuffer.h"

#include "link/messages.h"

#include <QIODevice>
#include <cstring>

namespace {

constexpr char kAnswerEnd[] = "</answer>";
constexpr char kResultEnd[] = "</result>";
constexpr qsizetype kSmallBytes = qsizetype(1) << 20;
constexpr qsizetype kLargeRoomBytes = qsizetype(64) << 20;
constexpr qsizetype kTagLength = 9; // both closing tags are nine characters long
static_assert(sizeof(kAnswerEnd) - 1 == kTagLength && sizeof(kResultEnd) - 1 == kTagLength);

bool isClosingTag(const char *at)
{
    return qstrnicmp(at, kAnswerEnd, kTagLength) == 0 || qstrnicmp(at, kResultEnd, kTagLength) == 0;
}

} // namespace

void MessageBuffer::append(QByteArrayView bytes)
{
    char *to = grow(bytes.size());
    std::memcpy(to, bytes.data(), size_t(bytes.size()));
}

void MessageBuffer::readFrom(QIODevice &device)
{
    const qint64 available = device.bytesAvailable();
    if (available <= 0)
        return;
    const qsizetype before = m_data.size();
    const qint64 got = device.read(grow(qsizetype(available)), available);
    m_data.resize(before + qMax<qint64>(got, 0));
}

char *MessageBuffer::grow(qsizetype more)
{
    if (m_start > 0) {
        // Drop what earlier messages used before the buffer grows again.
        m_data.remove(0, m_start);
        m_scanFrom -= m_start;
        m_start = 0;
    }
    // Grow by doubling: a large message arriving in small pieces is copied O(1) times.
    const qsizetype before = m_data.size();
    const qsizetype needed = before + more;
    if (needed > m_data.capacity()) {
        // A message past a megabyte gets room for 64 MB at once: room not yet written costs
        // no memory, and a block that large is mapped on its own, so growing it further
        // moves no bytes (a smaller one would be copied at each step).
        const qsizetype room = needed > kSmallBytes ? qMax(kLargeRoomBytes, 2 * m_data.capacity())
                                                    : 2 * m_data.capacity();
        m_data.reserve(qMax(needed, room));
    }
    m_data.resize(needed); // the new bytes are not initialised: the caller fills them
    return m_data.data() + before;
}

std::optional<QByteArray> MessageBuffer::takeMessage()
{
    const char *data = m_data.constData();
    const qsizetype end = m_data.size();
    qsizetype pos = qMax(m_scanFrom, m_start);
    while (pos < end) {
        if (m_inValue) {
            // Inside an attribute value: only its closing quote matters.
            const void *hit = std::memchr(data + pos, '"', size_t(end - pos));
            if (!hit) {
                pos = end;
                break;
            }
            const qsizetype at = static_cast<const char *>(hit) - data;
            const quillink::ValueEnd close = quillink::quoteEndsValue(data + at + 1, data + end);
            if (close == quillink::ValueEnd::NeedMore) {
                // Whether this quote ends the value shows in the bytes after it.
                m_scanFrom = at;
                return std::nullopt;
            }
            if (close == quillink::ValueEnd::Yes)
                m_inValue = false;
            pos = at + 1;
            continue;
        }
        const char *from = data + pos;
        const char *stopAt = data + end;
        while (from < stopAt && *from != '<' && *from != '"')
            ++from;
        if (from == stopAt) {
            pos = end;
            break;
        }
        const qsizetype at = from - data;
        if (*from == '"') {
            // A value opens at =" ; a stray quote elsewhere opens nothing.
            if (at > m_start && data[at - 1] == '=')
                m_inValue = true;
            pos = at + 1;
            continue;
        }
        if (end - at < kTagLength) {
            // A "<" too close to the end may begin a closing tag: look at it again later.
            m_scanFrom = at;
            return std::nullopt;
        }
        if (isClosingTag(data + at)) {
            // Hand the bytes over instead of copying them: only the tail is copied.
            const qsizetype stop = at + kTagLength;
            QByteArray message = std::move(m_data);
            m_data = message.mid(stop);
            message.truncate(stop);
            message.remove(0, m_start);
            m_start = 0;
            m_scanFrom = 0;
            m_inValue = false;
            return message;
        }
        pos = at + 1;
    }
    m_scanFrom = pos;
    return std::nullopt;
}

void MessageBuffer::clear()
{
    m_data.clear();
    m_start = 0;
    m_scanFrom = 0;
    m_inValue = false;
}
