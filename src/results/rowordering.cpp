#include "results/rowordering.h"

#include "platform/bytetext.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "results/resultmodel.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <unicode/ucol.h>

namespace results {

namespace {

bool isParent(const CompareRowInput &row)
{
    return platform::textEquals(row.cell0, kParentRowText);
}

double browseValue(const CompareRowInput &row)
{
    return row.tag.isEmpty() ? -1.0 : platform::leadingNumber(row.tag);
}

// Runs work(t) for t in [0, threads), each on a thread of its own (t = 0 on this one).
template <typename Work> void onThreads(unsigned threads, Work work)
{
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work, t);
    work(0u);
    for (auto &th : pool)
        th.join();
}

// Runs work(from, to) over [0, n) in contiguous pieces, one piece per thread.
template <typename Work> void inPieces(size_t n, unsigned threads, Work work)
{
    threads = std::max(1u, threads);
    onThreads(threads, [&](unsigned t) { work(n * t / threads, n * (t + 1) / threads); });
}

// Sorts in parallel, a sample sort: values picked evenly from the input cut it into many
// buckets, and the threads take the buckets as they come free, so that one thread held up
// on a busy machine does not hold up the rest. Equal values land in the same bucket.
template <typename T, typename Less> void parallelSort(std::vector<T> &v, Less less)
{
    const size_t n = v.size();
    const unsigned threads
        = n < 50000 ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    if (threads == 1) {
        std::sort(v.begin(), v.end(), less);
        return;
    }
    const size_t buckets = size_t(threads) * 8, oversample = 16;
    std::vector<T> sample;
    for (size_t i = 0; i < buckets * oversample; ++i)
        sample.push_back(v[(2 * i + 1) * n / (2 * buckets * oversample)]);
    std::sort(sample.begin(), sample.end(), less);
    std::vector<T> splitters;
    for (size_t b = 1; b < buckets; ++b)
        splitters.push_back(sample[b * oversample]);

    // Each thread sorts a piece of the input into buckets: counted first, then placed.
    std::vector<quint8> bucketOf(n);
    std::vector<size_t> at(size_t(threads) * buckets, 0); // per thread and bucket
    onThreads(threads, [&](unsigned t) {
        for (size_t i = n * t / threads; i < n * (t + 1) / threads; ++i) {
            bucketOf[i] = quint8(std::upper_bound(splitters.begin(), splitters.end(), v[i], less)
                - splitters.begin());
            ++at[t * buckets + bucketOf[i]];
        }
    });
    std::vector<size_t> bucketStart(buckets + 1, n);
    size_t placed = 0;
    for (size_t b = 0; b < buckets; ++b) {
        bucketStart[b] = placed;
        for (size_t t = 0; t < threads; ++t)
            placed += std::exchange(at[t * buckets + b], placed);
    }
    std::vector<T> out(n);
    onThreads(threads, [&](unsigned t) {
        for (size_t i = n * t / threads; i < n * (t + 1) / threads; ++i)
            out[at[t * buckets + bucketOf[i]]++] = v[i];
    });
    std::atomic<size_t> next = 0;
    onThreads(threads, [&](unsigned) {
        for (size_t b; (b = next++) < buckets;)
            std::sort(out.begin() + bucketStart[b], out.begin() + bucketStart[b + 1], less);
    });
    v.swap(out);
}

} // namespace

QCollator textCollator(const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

std::optional<int> compareRows(TabKind kind, int column, bool ascending,
    const CompareRowInput &row1, const CompareRowInput &row2, int resultIn,
    const QCollator &collator)
{
    if (kind == TabKind::Search) {
        if (column < 1 || column > 5)
            return std::nullopt;
        const double a = platform::leadingNumber(row1.tag);
        const double b = platform::leadingNumber(row2.tag);
        return a > b ? 1 : -1;
    }
    if (kind != TabKind::Browse)
        return std::nullopt;
    if (column >= 2 && column <= 4) {
        double a = browseValue(row1);
        if (isParent(row1))
            a = ascending ? -2.0 : platform::leadingNumber(row2.tag) + 1;
        double b = browseValue(row2);
        if (isParent(row2))
            b = ascending ? -2.0 : platform::leadingNumber(row1.tag) + 1;
        if (a > b)
            return 1;
        if (a < b)
            return -1;
        return resultIn;
    }
    int result = 0;
    if (isParent(row1))
        result = ascending ? -1 : 1;
    if (isParent(row2))
        result = ascending ? 1 : -1;
    if (result == 0)
        result = collator.compare(row1.cell, row2.cell) > 0 ? 1 : -1;
    return result;
}

namespace {

unsigned threadsFor(size_t n, size_t perThread)
{
    return std::clamp<unsigned>(
        std::thread::hardware_concurrency(), 1, unsigned(std::clamp<size_t>(n / perThread, 1, 8)));
}

// Distinct texts first: columns such as type, creator and path repeat a lot.
struct Distinct
{
    std::vector<QByteArrayView> unique;
    std::vector<quint32> uniqueOf; // per text: its index in `unique`
};

Distinct distinctTexts(const std::vector<QByteArrayView> &texts)
{
    Distinct d;
    QHash<QByteArrayView, quint32> index;
    index.reserve(qsizetype(std::min<size_t>(texts.size(), 1u << 20)));
    d.uniqueOf.resize(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        auto it = index.constFind(texts[i]);
        if (it == index.constEnd()) {
            it = index.insert(texts[i], quint32(d.unique.size()));
            d.unique.push_back(texts[i]);
        }
        d.uniqueOf[i] = it.value();
    }
    return d;
}

// Ranks of indices already in order: equal neighbours share a rank.
template <typename Equal>
std::vector<quint32> ranksOfSorted(const std::vector<quint32> &sorted, Equal equal)
{
    std::vector<quint32> rankOf(sorted.size());
    quint32 rank = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && !equal(sorted[i - 1], sorted[i]))
            ++rank;
        rankOf[sorted[i]] = rank;
    }
    return rankOf;
}

std::vector<quint32> spread(const Distinct &d, const std::vector<quint32> &rankOfUnique)
{
    std::vector<quint32> ranks(d.uniqueOf.size());
    for (size_t i = 0; i < ranks.size(); ++i)
        ranks[i] = rankOfUnique[d.uniqueOf[i]];
    return ranks;
}

std::vector<quint32> identity(size_t n)
{
    std::vector<quint32> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = quint32(i);
    return v;
}

// Ranks in the C locale for ASCII texts: the bytes with A-Z folded. Folded copies are laid
// side by side so that the comparisons stay in the cache; no distinct-text pass is needed.
std::vector<quint32> foldedRanks(const std::vector<QByteArrayView> &texts)
{
    const size_t n = texts.size();
    size_t total = 0;
    for (const QByteArrayView &text : texts)
        total += size_t(text.size());
    std::string arena;
    arena.reserve(total);
    std::vector<std::pair<quint32, quint32>> at(n);
    for (size_t i = 0; i < n; ++i) {
        at[i] = { quint32(arena.size()), quint32(texts[i].size()) };
        for (char c : texts[i])
            arena += platform::asciiLower(c);
    }
    auto view
        = [&](quint32 i) { return std::string_view(arena.data() + at[i].first, at[i].second); };
    std::vector<quint32> sorted = identity(n);
    parallelSort(sorted, [&](quint32 a, quint32 b) { return view(a) < view(b); });
    return ranksOfSorted(sorted, [&](quint32 a, quint32 b) { return view(a) == view(b); });
}

// QCollator's own order: an empty text comes before every other, even one that collates
// as nothing at all (a control character, say).
std::vector<quint32> collatorRanksOfDistinct(
    const std::vector<QByteArrayView> &unique, const QLocale &locale)
{
    const size_t u = unique.size();
    std::vector<std::optional<QCollatorSortKey>> keys(u);
    inPieces(u, threadsFor(u, 20000), [&](size_t from, size_t to) {
        const QCollator collator = textCollator(locale);
        for (size_t i = from; i < to; ++i)
            keys[i] = collator.sortKey(QString::fromUtf8(unique[i]));
    });
    auto compare = [&](quint32 a, quint32 b) {
        const bool emptyA = unique[a].isEmpty(), emptyB = unique[b].isEmpty();
        if (emptyA || emptyB)
            return int(emptyB) - int(emptyA);
        return keys[a]->compare(*keys[b]);
    };
    std::vector<quint32> sorted = identity(u);
    parallelSort(sorted, [&](quint32 a, quint32 b) { return compare(a, b) < 0; });
    return ranksOfSorted(sorted, [&](quint32 a, quint32 b) { return compare(a, b) == 0; });
}

// A collator set as QCollator sets its own for textCollator(locale), or null when ICU has
// none for the locale.
UCollator *openCollator(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray name = locale.bcp47Name().toLatin1().replace('-', '_');
    UCollator *collator = ucol_open(name.constData(), &status);
    if (U_FAILURE(status))
        return nullptr;
    ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
    ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    if (U_FAILURE(status)) {
        ucol_close(collator);
        return nullptr;
    }
    return collator;
}

UCollator *cloneCollator(const UCollator *collator)
{
    UErrorCode status = U_ZERO_ERROR;
#if U_ICU_VERSION_MAJOR_NUM >= 71
    UCollator *clone = ucol_clone(collator, &status);
#else
    UCollator *clone = ucol_safeClone(collator, nullptr, nullptr, &status);
#endif
    return U_FAILURE(status) ? nullptr : clone;
}

// One sort key, placed for sorting: the 8 bytes after the prefix that all keys share, read
// big-endian, decide most comparisons; equal ones go on with the rest of the keys.
struct SortKey
{
    quint64 head = 0;
    const uchar *bytes = nullptr;
    quint32 size = 0; // without ICU's closing zero; an empty text has none at all
    quint32 index = 0;
};

// ICU sort keys of the texts, made in parallel, each thread's keys side by side in one
// block; a text equal to the one before it shares that one's key. Equal texts get equal
// keys, and the order of the keys is the collator's order. Empty when ICU fails.
std::vector<quint32> icuRanks(const std::vector<QByteArrayView> &texts, UCollator *base)
{
    const size_t n = texts.size();
    const unsigned threads = threadsFor(n, 20000);
    std::vector<std::vector<uchar>> blocks(threads);
    std::vector<SortKey> keys(n);
    std::atomic<bool> failed = false;
    // Threads take pieces of a few thousand texts as they come free, so that one thread
    // held up on a busy machine does not hold up the rest.
    constexpr size_t piece = 4096;
    std::atomic<size_t> next = 0;
    size_t textBytes = 0;
    for (const QByteArrayView &text : texts)
        textBytes += size_t(text.size());
    auto work = [&](unsigned t) {
        UCollator *collator = t == 0 ? base : cloneCollator(base);
        if (!collator) {
            failed = true;
            return;
        }
        std::vector<uchar> &block = blocks[t];
        block.reserve((textBytes + textBytes / 4 + 8 * n) / threads);
        std::vector<UChar> utf16;
        std::vector<uchar> key(256);
        std::vector<size_t> taken; // the first text of each piece taken
        // Until the block is whole, a key's head holds its offset in the block.
        for (size_t from; !failed && (from = next.fetch_add(piece)) < n;) {
            taken.push_back(from);
            for (size_t i = from; i < std::min(n, from + piece); ++i) {
                const QByteArrayView text = texts[i];
                keys[i].index = quint32(i);
                if (i > from && text == texts[i - 1]) {
                    keys[i].head = keys[i - 1].head;
                    keys[i].size = keys[i - 1].size;
                    continue;
                }
                keys[i].head = block.size();
                if (text.isEmpty())
                    continue;
                QString wide;
                const UChar *chars = nullptr;
                qsizetype length = text.size();
                if (platform::isAsciiBytes(text)) {
                    utf16.assign(text.begin(), text.end());
                    chars = utf16.data();
                } else {
                    wide = QString::fromUtf8(text);
                    chars = reinterpret_cast<const UChar *>(wide.utf16());
                    length = wide.size();
                }
                int32_t size = ucol_getSortKey(
                    collator, chars, int32_t(length), key.data(), int32_t(key.size()));
                if (size > int32_t(key.size())) {
                    key.resize(size_t(size));
                    size = ucol_getSortKey(collator, chars, int32_t(length), key.data(), size);
                }
                if (size <= 0)
                    failed = true;
                else
                    block.insert(block.end(), key.begin(), key.begin() + (size - 1));
                keys[i].size = quint32(std::max(size - 1, 0));
            }
        }
        for (size_t from : taken) {
            for (size_t i = from; i < std::min(n, from + piece); ++i)
                keys[i].bytes = block.data() + keys[i].head;
        }
        if (collator != base)
            ucol_close(collator);
    };
    onThreads(threads, work);
    if (failed)
        return {};

    // The prefix that all keys share (long when the texts start alike) says nothing about
    // their order; the head is read after it.
    size_t shared = n ? keys[0].size : 0;
    for (const SortKey &k : keys) {
        shared = std::min<size_t>(shared, k.size);
        shared = size_t(
            std::mismatch(keys[0].bytes, keys[0].bytes + shared, k.bytes).first - keys[0].bytes);
    }
    inPieces(n, threads, [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            quint64 head = 0;
            for (size_t b = shared; b < shared + 8; ++b)
                head = head << 8 | (b < keys[i].size ? keys[i].bytes[b] : 0);
            keys[i].head = head;
        }
    });
    // Keys hold no zero bytes, so a key that ends inside the head is padded below every
    // longer one; equal heads compare the rest, a shorter key first.
    const size_t skip = shared + 8;
    auto compare = [skip](const SortKey &a, const SortKey &b) {
        if (a.head != b.head)
            return a.head < b.head ? -1 : 1;
        const size_t sizeA = std::max<size_t>(skip, a.size), sizeB = std::max<size_t>(skip, b.size);
        const size_t common = std::min(sizeA, sizeB) - skip;
        const int c = common ? std::memcmp(a.bytes + skip, b.bytes + skip, common) : 0;
        return c != 0 ? c : sizeA < sizeB ? -1 : sizeA > sizeB ? 1 : 0;
    };
    parallelSort(keys, [&](const SortKey &a, const SortKey &b) { return compare(a, b) < 0; });
    std::vector<quint32> ranks(n);
    quint32 rank = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && compare(keys[i - 1], keys[i]) != 0)
            ++rank;
        ranks[keys[i].index] = rank;
    }
    return ranks;
}

} // namespace

std::vector<quint32> collatorRanks(const std::vector<QByteArrayView> &texts, const QLocale &locale)
{
    const Distinct d = distinctTexts(texts);
    return spread(d, collatorRanksOfDistinct(d.unique, locale));
}

std::vector<quint32> collationRanks(const std::vector<QByteArrayView> &texts, const QLocale &locale)
{
    if (locale.language() != QLocale::C) {
        if (UCollator *collator = openCollator(locale)) {
            std::vector<quint32> ranks = icuRanks(texts, collator);
            ucol_close(collator);
            if (ranks.size() == texts.size())
                return ranks;
        }
        return collatorRanks(texts, locale);
    }
    if (std::all_of(texts.begin(), texts.end(), platform::isAsciiBytes))
        return foldedRanks(texts);
    const Distinct d = distinctTexts(texts);
    const size_t u = d.unique.size();
    std::vector<QString> keys(u);
    for (size_t i = 0; i < u; ++i)
        keys[i] = QString::fromUtf8(d.unique[i]).toCaseFolded();
    std::vector<quint32> sorted = identity(u);
    std::sort(
        sorted.begin(), sorted.end(), [&](quint32 a, quint32 b) { return keys[a] < keys[b]; });
    return spread(
        d, ranksOfSorted(sorted, [&](quint32 a, quint32 b) { return keys[a] == keys[b]; }));
}

} // namespace results
