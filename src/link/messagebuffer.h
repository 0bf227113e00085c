#pragma once
// Collects the bytes the server sends until a message is whole.
//
// A message ends with the first "</answer>" or "</result>" (letter case ignored) that lies
// outside a double-quoted attribute value: the server echoes the query and the tab id
// inside quotes, and they may hold either tag or quotes of their own. A value opens at ="
// and closes at a quote followed by the end of the tag or by the next attribute. The search looks
// only at bytes it has not looked at before, so a large message that arrives in many pieces is
// scanned once. Bytes after a complete message stay for the next one. Nothing is decoded here: a
// character split between two reads stays whole.
#include <QByteArray>
#include <QByteArrayView>

class QIODevice;
#include <optional>

class MessageBuffer
{
public:
    explicit MessageBuffer(qsizetype maxBytes = kDefaultMaxBytes)
        : m_maxBytes(maxBytes)
    { }

    static constexpr qsizetype kDefaultMaxBytes = qsizetype(256) * 1024 * 1024;

    void append(QByteArrayView bytes);
    // Reads what the device has straight into the buffer, with no copy in between.
    void readFrom(QIODevice &device);
    // The next whole message, closing tag included, removed from the buffer.
    std::optional<QByteArray> takeMessage();
    // Whether the bytes left after taking the whole messages exceed the size cap.
    bool overLimit() const { return size() > m_maxBytes; }

    void clear();
    qsizetype size() const { return m_data.size() - m_start; }
    qsizetype maxBytes() const { return m_maxBytes; }
    qsizetype capacity() const { return m_data.capacity(); }
    void setMaxBytes(qsizetype maxBytes) { m_maxBytes = maxBytes; }

private:
    char *grow(qsizetype more); // room for `more` bytes at the end

    QByteArray m_data;
    qsizetype m_start = 0; // where the unread part begins
    qsizetype m_scanFrom = 0; // where the search for a closing tag goes on
    bool m_inValue = false; // the search stopped inside a quoted attribute value
    qsizetype m_maxBytes;
};
