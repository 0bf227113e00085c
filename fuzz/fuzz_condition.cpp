// The SQL maker's condition and the search phrase over any criteria text: no value ever
// leaves its quotes. A small SQL lexer reads the condition: every string literal must be
// closed, the literals must be the values as typed, and the text outside them only the
// fixed clause shapes.
#include "fuzzsupport.h"
#include "mainwindow/searchphrase.h"
#include "settings/textfunctions.h"
#include "sqlmaker/condition.h"
#include "sqlmaker/texts.h"

#include <QRegularExpression>

namespace {

struct Lexed
{
    bool closed = true;
    QString shape; // the text with each literal as "?" and each run of digits as "N"
    QStringList literals; // each literal's value, '' read as '
};

Lexed lex(const QString &sql)
{
    Lexed out;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c == u'\'') {
            QString value;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= sql.size()) {
                    out.closed = false;
                    return out;
                }
                if (sql[j] == u'\'') {
                    if (j + 1 < sql.size() && sql[j + 1] == u'\'') {
                        value += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += sql[j++];
            }
            out.shape += u'?';
            out.literals << value;
            i = j + 1;
        } else if (c >= u'0' && c <= u'9') {
            while (i < sql.size() && sql[i] >= u'0' && sql[i] <= u'9')
                ++i;
            out.shape += u'N';
        } else {
            out.shape += c;
            ++i;
        }
    }
    return out;
}

const QRegularExpression kLikeClause(QRegularExpression::anchoredPattern(
    QStringLiteral(R"((lower\((name|ppath)\)|name|ppath) LIKE \?)")));
const QRegularExpression kValueClause(QRegularExpression::anchoredPattern(
    QStringLiteral(R"(vis=N|(size|dcr|dmd)[<>=]-?N|m[tc]=\?)")));
const QRegularExpression kPhrase(QRegularExpression::anchoredPattern(
    QStringLiteral(R"((lower\(name\)|name) LIKE \?( AND \(itype=N OR itype=N\)| AND itype=N)?)")));

bool matches(const QRegularExpression &pattern, const QString &text)
{
    return pattern.match(text).hasMatch();
}

bool bit(const QByteArray &flags, int n)
{
    const qsizetype byte = n / 8;
    return byte < flags.size() && (uchar(flags[byte]) >> (n % 8)) & 1;
}

int twoBits(const QByteArray &flags, int n)
{
    return int(bit(flags, n)) | int(bit(flags, n + 1)) << 1;
}

// One of a row's three choices, or a text that is none of them.
QString choice(int n, const QString &equal, const QString &greater, const QString &less)
{
    const QString texts[] = { equal, greater, less, QStringLiteral("x") };
    return texts[n];
}

void checkCondition(const QByteArray &flags, const QByteArrayList &f)
{
    const auto text = [&](int i) { return QString::fromUtf8(f[i]); };
    sqlmaker::Criteria c;
    c.name = { bit(flags, 0), text(1), bit(flags, 8) };
    c.visibility = { bit(flags, 1),
        bit(flags, 16) ? sqlmaker::Texts::xt_visible() : sqlmaker::Texts::xt_invisible() };
    c.size = { bit(flags, 2),
        choice(twoBits(flags, 10), sqlmaker::Texts::xt_equalto(), sqlmaker::Texts::xt_morethan(),
            sqlmaker::Texts::xt_lessthan()),
        text(2) };
    c.created = { bit(flags, 3),
        choice(twoBits(flags, 12), sqlmaker::Texts::xt_createdequalto(),
            sqlmaker::Texts::xt_createdafter(), sqlmaker::Texts::xt_createdbefore()),
        { text(3), text(4), text(5), text(6), text(7), text(8) } };
    c.modified = { bit(flags, 4),
        choice(twoBits(flags, 14), sqlmaker::Texts::xt_modifiedequalto(),
            sqlmaker::Texts::xt_modifiedafter(), sqlmaker::Texts::xt_modifiedbefore()),
        { text(9), text(10), text(11), text(12), text(13), text(14) } };
    c.type = { bit(flags, 5), text(15) };
    c.creator = { bit(flags, 6), text(16) };
    c.path = { bit(flags, 7), text(17), bit(flags, 9) };

    const QString sql = sqlmaker::buildCondition(c);
    const Lexed lexed = lex(sql);
    FUZZ_CHECK(lexed.closed);

    QStringList values;
    if (c.name.ticked)
        values << u'%' + c.name.text + u'%';
    if (c.type.ticked)
        values << c.type.code;
    if (c.creator.ticked)
        values << c.creator.code;
    if (c.path.ticked)
        values << u'%' + c.path.text + u'%';
    FUZZ_CHECK(lexed.literals == values);

    const QStringList clauses
        = lexed.shape.isEmpty() ? QStringList() : lexed.shape.split(QStringLiteral(" AND "));
    int ticked = 0;
    for (bool t : { c.name.ticked, c.visibility.ticked, c.size.ticked, c.created.ticked,
             c.modified.ticked, c.type.ticked, c.creator.ticked, c.path.ticked })
        ticked += t;
    FUZZ_CHECK(clauses.size() == ticked);
    for (const QString &clause : clauses) {
        FUZZ_CHECK(matches(kLikeClause, clause) || matches(kValueClause, clause));
    }
}

void checkSearchPhrase(const QByteArray &flags, const QString &fieldText)
{
    const int modeBits
        = (int(bit(flags, 17)) | int(bit(flags, 18)) << 1 | int(bit(flags, 19)) << 2);
    const auto mode = searchphrase::Mode(std::min(modeBits, 4));
    const bool insensitive = bit(flags, 20);
    const bool spotlight = bit(flags, 21);
    const searchphrase::Phrase p = searchphrase::build(mode, insensitive, fieldText);
    const bool separator = fieldText.contains(QStringLiteral("]':'["));
    FUZZ_CHECK(searchphrase::carriesFrameSeparator(mode, spotlight, fieldText)
        == (separator && (mode == searchphrase::Mode::Sql || spotlight)));
    if (!searchphrase::isNameMode(mode)) {
        FUZZ_CHECK(p.phrase == (mode == searchphrase::Mode::Sql ? fieldText : QString()));
        FUZZ_CHECK(p.fieldText == fieldText);
        return;
    }
    FUZZ_CHECK(p.fieldText == (insensitive ? fieldText.toLower() : fieldText));
    const Lexed lexed = lex(p.phrase);
    FUZZ_CHECK(lexed.closed);
    FUZZ_CHECK(lexed.literals == QStringList { u'%' + gfs::killBadChars(p.fieldText) + u'%' });
    FUZZ_CHECK(matches(kPhrase, lexed.shape));
    FUZZ_CHECK(!p.phrase.contains(QStringLiteral("]':'[")));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::startApplication();
    return 0;
}

// The input, one value a line: flag bytes (which rows are ticked, case toggles, choices,
// the search mode), the name, the size, the six created parts, the six modified parts,
// type code, creator code, path, and the search field's text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayList f = fuzzsupport::fields(fuzzsupport::bytes(data, size), 19);
    checkCondition(f[0], f);
    checkSearchPhrase(f[0], QString::fromUtf8(f[18]));
    return 0;
}
