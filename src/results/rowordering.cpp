#include "results/rowordering.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "results/resultmodel.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <string>
#include <string_view>
#include <thread>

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

// Sorts in parallel: pieces sorted on their own threads, then merged pairwise.
template <typename Less> void parallelSort(std::vector<quint32> &v, Less less)
{
    const size_t n = v.size();
    const unsigned threads
        = n < 50000 ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    if (threads == 1) {
        std::sort(v.begin(), v.end(), less);
        return;
    }
    std::vector<size_t> bounds;
    for (unsigned t = 0; t <= threads; ++t)
        bounds.push_back(n * t / threads);
    {
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back(
                [&, t] { std::sort(v.begin() + bounds[t], v.begin() + bounds[t + 1], less); });
        for (auto &th : pool)
            th.join();
    }
    while (bounds.size() > 2) {
        std::vector<size_t> next;
        std::vector<std::thread> pool;
        for (size_t i = 0; i + 2 < bounds.size(); i += 2) {
            pool.emplace_back([&, i] {
                std::inplace_merge(v.begin() + bounds[i], v.begin() + bounds[i + 1],
                    v.begin() + bounds[i + 2], less);
            });
            next.push_back(bounds[i]);
        }
        if (bounds.size() % 2 == 0)
            next.push_back(bounds[bounds.size() - 2]);
        next.push_back(bounds.back());
        for (auto &th : pool)
            th.join();
        bounds.swap(next);
    }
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
            arena += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    }
    auto view
        = [&](quint32 i) { return std::string_view(arena.data() + at[i].first, at[i].second); };
    std::vector<quint32> sorted(n);
    for (size_t i = 0; i < n; ++i)
        sorted[i] = quint32(i);
    parallelSort(sorted, [&](quint32 a, quint32 b) { return view(a) < view(b); });
    std::vector<quint32> ranks(n);
    quint32 rank = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && view(sorted[i - 1]) != view(sorted[i]))
            ++rank;
        ranks[sorted[i]] = rank;
    }
    return ranks;
}

} // namespace

std::vector<quint32> collationRanks(const std::vector<QByteArrayView> &texts, const QLocale &locale)
{
    if (locale.language() == QLocale::C) {
        bool ascii = true;
        for (const QByteArrayView &text : texts) {
            for (char c : text)
                ascii = ascii && uchar(c) < 0x80;
        }
        if (ascii)
            return foldedRanks(texts);
    }
    // Distinct texts first: columns such as type, creator and path repeat a lot.
    QHash<QByteArrayView, quint32> index;
    index.reserve(qsizetype(std::min<size_t>(texts.size(), 1u << 20)));
    std::vector<QByteArrayView> unique;
    std::vector<quint32> uniqueOf(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        auto it = index.constFind(texts[i]);
        if (it == index.constEnd()) {
            it = index.insert(texts[i], quint32(unique.size()));
            unique.push_back(texts[i]);
        }
        uniqueOf[i] = it.value();
    }

    const size_t u = unique.size();
    std::vector<quint32> sorted(u);
    for (size_t i = 0; i < u; ++i)
        sorted[i] = quint32(i);
    std::vector<quint32> rankOfUnique(u);

    if (locale.language() == QLocale::C) {
        std::vector<QString> keys(u);
        for (size_t i = 0; i < u; ++i)
            keys[i] = QString::fromUtf8(unique[i]).toCaseFolded();
        std::sort(
            sorted.begin(), sorted.end(), [&](quint32 a, quint32 b) { return keys[a] < keys[b]; });
        quint32 rank = 0;
        for (size_t i = 0; i < u; ++i) {
            if (i > 0 && keys[sorted[i - 1]] != keys[sorted[i]])
                ++rank;
            rankOfUnique[sorted[i]] = rank;
        }
    } else {
        // Collation keys, made in parallel: one collator per thread.
        std::vector<std::optional<QCollatorSortKey>> keys(u);
        const unsigned threads
            = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, u < 20000 ? 1 : 8);
        auto work = [&](size_t from, size_t to) {
            const QCollator collator = textCollator(locale);
            for (size_t i = from; i < to; ++i)
                keys[i] = collator.sortKey(QString::fromUtf8(unique[i]));
        };
        std::vector<std::thread> pool;
        const size_t step = (u + threads - 1) / threads;
        for (unsigned t = 1; t < threads; ++t)
            pool.emplace_back(work, std::min(u, t * step), std::min(u, (t + 1) * step));
        work(0, std::min(u, step));
        for (auto &t : pool)
            t.join();
        parallelSort(sorted, [&](quint32 a, quint32 b) { return keys[a]->compare(*keys[b]) < 0; });
        quint32 rank = 0;
        for (size_t i = 0; i < u; ++i) {
            if (i > 0 && keys[sorted[i - 1]]->compare(*keys[sorted[i]]) != 0)
                ++rank;
            rankOfUnique[sorted[i]] = rank;
        }
    }

    std::vector<quint32> ranks(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        ranks[i] = rankOfUnique[uniqueOf[i]];
    return ranks;
}

} // namespace results
