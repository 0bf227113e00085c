// Any bytes as a stream from the server, cut into reads at any points: the messages
// delivered, their order and the bytes kept after them never depend on where the reads end.
#include "fuzzsupport.h"
#include "link/messagebuffer.h"

#include <vector>

namespace {

struct Delivery
{
    QByteArrayList messages;
    qsizetype rest = 0;
    bool overLimit = false;
};

// Appends each piece in turn and takes every message that is whole after it.
Delivery deliver(MessageBuffer &buffer, const QByteArrayList &pieces)
{
    Delivery out;
    for (const QByteArray &piece : pieces) {
        buffer.append(piece);
        while (const std::optional<QByteArray> message = buffer.takeMessage())
            out.messages << *message;
    }
    out.rest = buffer.size();
    out.overLimit = buffer.overLimit();
    return out;
}

void checkSame(const Delivery &a, const Delivery &b)
{
    FUZZ_CHECK(a.messages == b.messages);
    FUZZ_CHECK(a.rest == b.rest);
    FUZZ_CHECK(a.overLimit == b.overLimit);
}

} // namespace

// The input: one byte n (its low four bits), n piece lengths, then the stream. The lengths
// cut the stream in turn, over and over, until it is used up; a length 0 is an empty read
// in the first round and one byte after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t n = std::min<size_t>(data[0] & 15, size - 1);
    const std::vector<uint8_t> lengths(data + 1, data + 1 + n);
    const QByteArray stream = fuzzsupport::bytes(data + 1 + n, size - 1 - n);
    // A cap small enough to be reached by a fuzz input.
    const qsizetype cap = 64;

    MessageBuffer whole(cap);
    const Delivery expected = deliver(whole, { stream });
    qsizetype taken = 0;
    for (const QByteArray &m : expected.messages)
        taken += m.size();
    FUZZ_CHECK(stream.left(taken) == expected.messages.join());
    FUZZ_CHECK(expected.rest == stream.size() - taken);

    QByteArrayList pieces;
    for (qsizetype at = 0, i = 0; at < stream.size(); ++i) {
        qsizetype len = lengths.empty() ? 1 : lengths[size_t(i) % lengths.size()];
        if (len == 0 && size_t(i) >= lengths.size())
            len = 1; // empty reads in the first round only, so the stream is used up
        pieces << stream.mid(at, len);
        at += len;
    }
    // A buffer that held an earlier connection's bytes starts again after clear().
    MessageBuffer reused(cap);
    reused.append("<answer><data action=\"x");
    reused.clear();
    checkSame(expected, deliver(reused, pieces));

    QByteArrayList single;
    for (char c : stream)
        single << QByteArray(1, c);
    MessageBuffer byByte(cap);
    checkSame(expected, deliver(byByte, single));
    return 0;
}
