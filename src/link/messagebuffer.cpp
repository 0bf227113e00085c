#include "link/messagebuffer.h"

#include <cstring>

namespace {

constexpr char kAnswerEnd[] = "</answer>";
constexpr char kResultEnd[] = "</result>";
constexpr qsizetype kTagLength = 9; // both closing tags are nine characters long
static_assert(sizeof(kAnswerEnd) - 1 == kTagLength && sizeof(kResultEnd) - 1 == kTagLength);

bool isClosingTag(const char *at)
{
    return qstrnicmp(at, kAnswerEnd, kTagLength) == 0 || qstrnicmp(at, kResultEnd, kTagLength) == 0;
}

} // namespace

void MessageBuffer::append(const QByteArray &bytes)
{
    if (m_start > 0) {
        // Drop what earlier messages used before the buffer grows again.
        m_data.remove(0, m_start);
        m_scanFrom -= m_start;
        m_start = 0;
    }
    // Grow by doubling: a large message arriving in small pieces is copied O(1) times.
    const qsizetype needed = m_data.size() + bytes.size();
    if (needed > m_data.capacity())
        m_data.reserve(qMax(needed, 2 * m_data.capacity()));
    m_data.append(bytes);
}

std::optional<QByteArray> MessageBuffer::takeMessage()
{
    const char *data = m_data.constData();
    const qsizetype end = m_data.size();
    qsizetype pos = qMax(m_scanFrom, m_start);
    while (pos < end) {
        const void *hit = std::memchr(data + pos, '<', size_t(end - pos));
        if (!hit) {
            pos = end;
            break;
        }
        const qsizetype at = static_cast<const char *>(hit) - data;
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
}
