// Any bytes as one message from the server: the receive buffer cuts them into whole messages
// and the message reader reads each, and the whole input, as a message.
#include "fuzzsupport.h"
#include "link/messagebuffer.h"
#include "link/messages.h"
#include "platform/bytetext.h"

#include <QStringList>

namespace {

bool endsWithClosingTag(const QByteArray &message)
{
    const QByteArray tail = message.right(9).toLower();
    return tail == "</answer>" || tail == "</result>";
}

// The reference search: every position in turn, ASCII letter case ignored.
qsizetype naiveFind(const QByteArray &haystack, const QByteArray &needle, qsizetype from)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    for (qsizetype i = qMax<qsizetype>(from, 0); i + needle.size() <= haystack.size(); ++i) {
        qsizetype k = 0;
        while (k < needle.size() && lower(haystack[i + k]) == lower(needle[k]))
            ++k;
        if (k == needle.size())
            return i;
    }
    return -1;
}

void readMessage(const QByteArray &message, const QByteArray &needle)
{
    (void)quillink::rootName(message);
    const QString text = QString::fromUtf8(message);
    const quillink::Answer answer = quillink::parseAnswer(text);
    (void)quillink::spotlightOffered(answer.system);
    const quillink::DatabaseList list = quillink::parseDatabaseList(answer.databases);
    FUZZ_CHECK(list.names.size() == list.paths.size());

    const quillink::ResultMessage result = quillink::parseResult(message);
    FUZZ_CHECK(message.contains(result.records));
    const QStringList windows { QStringLiteral("W::::0"), result.window, QString() };
    for (const int w : quillink::findWindowIndices(windows, result.window)) {
        FUZZ_CHECK(w >= 0 && w < windows.size()
            && windows.at(w).compare(result.window, Qt::CaseInsensitive) == 0);
    }
    const int t = quillink::findTabIndex({ result.tab }, result.tab);
    FUZZ_CHECK(t == (result.tab.isEmpty() ? -1 : 0));

    for (const QByteArray &n : { QByteArray("</records>"), QByteArray("<Result>"), needle }) {
        for (qsizetype from : { qsizetype(-1), qsizetype(0), message.size() / 2 })
            FUZZ_CHECK(platform::findBytes(message, n, from) == naiveFind(message, n, from));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzzsupport::bytes(data, size);
    // A short needle for the byte search, taken from the input's first line. The reader
    // searches only for tags, so a needle holds no NUL byte.
    const QByteArray needle
        = input.left(qMax<qsizetype>(input.indexOf('\n'), 0)).left(12).replace('\0', ' ');

    MessageBuffer buffer;
    buffer.append(input);
    qsizetype taken = 0;
    while (const std::optional<QByteArray> message = buffer.takeMessage()) {
        // Messages are the input's bytes in order, each ending at a closing tag.
        FUZZ_CHECK(endsWithClosingTag(*message));
        FUZZ_CHECK(input.mid(taken, message->size()) == *message);
        taken += message->size();
        readMessage(*message, needle);
    }
    FUZZ_CHECK(buffer.size() == input.size() - taken);
    FUZZ_CHECK(!buffer.overLimit());
    readMessage(input, needle);
    return 0;
}
