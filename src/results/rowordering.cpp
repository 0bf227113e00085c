#include "results/rowordering.h"

#include "platform/numbers.h"
#include "platform/text.h"
#include "results/resultmodel.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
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

std::vector<quint32> collationRanks(const std::vector<QByteArrayView> &texts, const QLocale &locale)
{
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
        // The C locale compares code points with letter case folded.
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
        std::sort(sorted.begin(), sorted.end(),
            [&](quint32 a, quint32 b) { return keys[a]->compare(*keys[b]) < 0; });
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
