// The SQL maker's condition: clauses, their order and operators, numbers, dates and quoting;
// every condition must also be a valid WHERE clause over the catalog's columns.
#include "sqlmaker/condition.h"
#include "sqlmaker/texts.h"

#include <QTranslator>
#include <QtTest>

#include <sqlite3.h>

using sqlmaker::Criteria;
// Registers Criteria with Qt's meta-type system so the data-driven condition test can use it as a
// column type.
Q_DECLARE_METATYPE(sqlmaker::Criteria)

namespace {

// Builds a ticked date criterion from a popup choice and six text parts, ordered year, month, day,
// hour, minute, second.
sqlmaker::DateCriterion date(const QString &choice, std::array<QString, 6> parts)
{
    return { true, choice, parts };
}

// A catalog table with the ten columns and a few items, in memory.
class Catalog
{
public:
    // Each test that needs rows builds a fresh catalog, so these three rows are the only data. The
    // second row has apostrophes in its name, type and creator, so quoting can be checked against
    // real matches.
    Catalog()
    {
        // :memory: gives a private database that disappears with the connection, which the
        // destructor closes.
        sqlite3_open(":memory:", &db);
        exec("CREATE TABLE catalog (ppath TEXT, name TEXT, itype TEXT, disk TEXT, size INTEGER,"
             " dcr INTEGER, dmd INTEGER, vis INTEGER, mt TEXT, mc TEXT)");
        exec("INSERT INTO catalog VALUES"
             " ('Disk:Docs:', 'Report.txt', 'file', 'Disk', 2048, 0, 86400, 1, 'TEXT', 'ttxt'),"
             " ('Disk:Docs:', 'it''s here', 'file', 'Disk', 10, 0, 0, 0, 'it''s', 'o''k'),"
             " ('Disk:Pics:', 'photo.jpg', 'file', 'Disk', 500, 0, 0, 1, 'JPEG', 'prvw')");
    }
    ~Catalog() { sqlite3_close(db); }

    // On failure QCOMPARE marks the running test failed and returns from this helper only, so the
    // caller carries on.
    void exec(const char *sql)
    {
        QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    // Names of the items that match the condition; an error text when it does not parse.
    QStringList select(const QString &condition, QString *error)
    {
        QStringList names;
        sqlite3_stmt *statement = nullptr;
        // The condition is pasted after WHERE unchanged, so what runs is exactly what the maker
        // produced. A quote left undoubled would show up here as a parse error or as an extra
        // clause.
        const QByteArray sql = ("SELECT name FROM catalog WHERE " + condition).toUtf8();
        // A condition that fails to parse leaves the list empty and fills error. One that parses
        // but matches nothing also leaves the list empty, so callers check error separately from
        // the names.
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) {
            *error = QString::fromUtf8(sqlite3_errmsg(db));
            return names;
        }
        // Stepping stops at the first result that is not a row, so a runtime error just ends the
        // list and is not reported.
        while (sqlite3_step(statement) == SQLITE_ROW)
            names << QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return names;
    }

    sqlite3 *db = nullptr;
};

class FixedTranslator : public QTranslator
{
public:
    QHash<QString, QString> texts;
    // Reports itself as loaded, although it reads nothing from a file; its texts come only from
    // the hash the test fills.
    bool isEmpty() const override { return false; }
    // Looks up by key alone and ignores context, disambiguation and plural count. A missing key
    // yields a null string, which Qt treats as untranslated, and it answers with the source text
    // instead.
    QString translate(const char *key, const char *, const char *, int) const override
    {
        return texts.value(QString::fromUtf8(key));
    }
};

} // namespace

class TestSqlMakerCondition : public QObject
{
    Q_OBJECT
private slots:
    void condition_data();
    void condition();
    void quotedValuesMatchLiterally();
    void popupsAreReadByTheConstantsCurrentText();
};

// Each row pairs the criteria with the exact text buildCondition must return. The condition slot
// also runs any non-empty result against the catalog, so every expected string here must be valid
// SQLite.
void TestSqlMakerCondition::condition_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QString>("expected");

    // The equality choice comes from the same text accessor the maker compares against, so these
    // rows don't depend on how it reads. The other choices are written out in English.
    const QString eq = sqlmaker::Texts::xt_createdequalto();
    const std::array<QString, 6> epoch { "1904", "01", "01", "00", "00", "00" };
    Criteria c;

    // With nothing ticked the maker returns an empty string rather than an always-true clause, so
    // the SQL check is skipped for this row.
    QTest::newRow("nothing ticked") << Criteria() << "";

    c = {};
    c.name = { true, "Report", false };
    // Only the column is wrapped in lower(); the needle appears exactly as given.
    QTest::newRow("name, case-insensitive") << c << "lower(name) LIKE '%Report%'";
    c.name.caseSensitive = true;
    QTest::newRow("name, case-sensitive") << c << "name LIKE '%Report%'";
    c.name = { true, "", false };
    // An empty needle still yields a clause, '%%', which matches every name.
    QTest::newRow("name, empty") << c << "lower(name) LIKE '%%'";
    c.name = { true, "it's", true };
    // Apostrophes are doubled, which is SQL's own escape. The % and _ in the next row pass through
    // unchanged and so still act as LIKE wildcards.
    QTest::newRow("name with an apostrophe") << c << "name LIKE '%it''s%'";
    c.name = { true, "50%_ x", false };
    QTest::newRow("name with wildcards, kept") << c << "lower(name) LIKE '%50%_ x%'";
    c.name = { true, "O'Brien's", false };
    QTest::newRow("name with two apostrophes") << c << "lower(name) LIKE '%O''Brien''s%'";

    c = {};
    c.name = { true, "report", false };
    c.size = { true, "more than", "1024" };
    QTest::newRow("name and size") << c << "lower(name) LIKE '%report%' AND size>1024";

    c = {};
    c.visibility = { true, "invisible" };
    QTest::newRow("invisible") << c << "vis=0";
    c.visibility = { true, "visible" };
    QTest::newRow("visible") << c << "vis=1";
    // The visibility choice is matched without regard to case.
    c.visibility = { true, "Visible" };
    QTest::newRow("visible, other case") << c << "vis=1";

    c = {};
    c.size = { true, "equal to", "" };
    // Size text with no leading number counts as 0. A number followed by other text keeps only its
    // leading digits, so 12kB below gives 12.
    QTest::newRow("size empty") << c << "size=0";
    c.size = { true, "equal to", "size in bytes" };
    QTest::newRow("size not a number") << c << "size=0";
    c.size = { true, "less than", "-5" };
    QTest::newRow("size negative, less") << c << "size<-5";
    c.size = { true, "more than", "1048576" };
    QTest::newRow("size more") << c << "size>1048576";
    c.size = { true, "more than", "12kB" };
    QTest::newRow("size leading number") << c << "size>12";
    // A value beyond the 64-bit range is clamped to the largest signed 64-bit integer rather than
    // wrapping or failing.
    c.size = { true, "equal to", "99999999999999999999999" };
    QTest::newRow("size saturates") << c << "size=9223372036854775807";

    c = {};
    c.created = date(eq, epoch);
    // Dates count seconds from 1904-01-01 00:00:00, so that moment gives 0 and one day later gives
    // 24 × 3600 = 86400.
    QTest::newRow("created at the epoch") << c << "dcr=0";
    c.created = date(eq, { "1904", "01", "02", "00", "00", "00" });
    QTest::newRow("created a day later") << c << "dcr=86400";
    c.created = date("created after", { "2009", "07", "15", "12", "34", "56" });
    // 3330506096 is above 2^31 and the 2100 value 6190387201 is above 2^32, so neither fits in a
    // 32-bit count.
    QTest::newRow("created after, 64-bit") << c << "dcr>3330506096";
    c.created = date("created before", { "2100", "03", "01", "00", "00", "01" });
    QTest::newRow("created before 2100") << c << "dcr<6190387201";
    c.created = date(eq, { "2008", "13", "01", "00", "00", "00" });
    // Out-of-range parts carry instead of being rejected. Month 13 of 2008 becomes 2009-01-01,
    // giving 3313612800. Day 0 of January 2009 is 86400 less, 3313526400. For hour 24: 3330506096
    // minus 45296 (12:34:56) plus 86400 gives midnight of the 16th, 3330547200.
    QTest::newRow("month 13 carries into the year") << c << "dcr=3313612800";
    c.created = date(eq, { "2009", "01", "00", "00", "00", "00" });
    QTest::newRow("day 0 is the last of the month before") << c << "dcr=3313526400";
    c.created = date(eq, { "2009", "07", "15", "24", "00", "00" });
    QTest::newRow("hour 24 is the next day") << c << "dcr=3330547200";

    c = {};
    c.modified = date("modified after", epoch);
    QTest::newRow("modified after") << c << "dmd>0";
    c.modified = date("modified before", epoch);
    QTest::newRow("modified before") << c << "dmd<0";
    c.modified = date("modified is equal to", epoch);
    QTest::newRow("modified equal") << c << "dmd=0";

    c = {};
    c.type = { true, "MacType" };
    // Type and creator codes are compared whole with = rather than with LIKE, and their
    // apostrophes are doubled.
    QTest::newRow("type code") << c << "mt='MacType'";
    c.type = { true, "it's" };
    QTest::newRow("type code with an apostrophe") << c << "mt='it''s'";
    c = {};
    c.creator = { true, "o'k" };
    QTest::newRow("creator code with an apostrophe") << c << "mc='o''k'";

    c = {};
    c.path = { true, "Docs", false };
    QTest::newRow("path, case-insensitive") << c << "lower(ppath) LIKE '%Docs%'";
    c.path = { true, "Docs", true };
    QTest::newRow("path, case-sensitive") << c << "ppath LIKE '%Docs%'";
    c.path = { true, "a'b", true };
    QTest::newRow("path with an apostrophe") << c << "ppath LIKE '%a''b%'";

    c = {};
    c.name = { true, "a", false };
    c.path = { true, "b", false };
    // ' AND ' goes only between ticked rows, so an unticked first row leaves no leading AND.
    QTest::newRow("name and path") << c << "lower(name) LIKE '%a%' AND lower(ppath) LIKE '%b%'";
    c.name.ticked = false;
    QTest::newRow("path alone, no leading AND") << c << "lower(ppath) LIKE '%b%'";

    c = {};
    c.name = { true, "x", true };
    c.visibility = { true, "visible" };
    c.size = { true, "less than", "7" };
    c.created = date("created before", epoch);
    c.modified = date("modified after", epoch);
    c.type = { true, "TEXT" };
    c.creator = { true, "ttxt" };
    c.path = { true, "y", false };
    // Clauses come out in the fixed row order name, visibility, size, created, modified, type,
    // creator, path, whatever order the fields were set in.
    QTest::newRow("every row, in row order")
        << c
        << "name LIKE '%x%' AND vis=1 AND size<7 AND dcr<0 AND dmd>0 AND mt='TEXT' AND "
           "mc='ttxt' AND lower(ppath) LIKE '%y%'";
}

// Compares the built text first, then proves it parses against the ten catalog columns; which
// names it selects is not checked here.
void TestSqlMakerCondition::condition()
{
    QFETCH(Criteria, criteria);
    QFETCH(QString, expected);
    const QString built = sqlmaker::buildCondition(criteria);
    QCOMPARE(built, expected);

    if (!built.isEmpty()) {
        Catalog catalog;
        QString error;
        catalog.select(built, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
}

void TestSqlMakerCondition::quotedValuesMatchLiterally()
{
    Catalog catalog;
    QString error;
    Criteria c;
    c.name = { true, "it's", false };
    // The doubled quote matches the stored apostrophe, so only the second row is found. Adding
    // type and creator clauses with their own apostrophes still finds just that row, so each
    // quoted value is compared literally.
    QCOMPARE(catalog.select(sqlmaker::buildCondition(c), &error), QStringList { "it's here" });
    c.type = { true, "it's" };
    c.creator = { true, "o'k" };
    QCOMPARE(catalog.select(sqlmaker::buildCondition(c), &error), QStringList { "it's here" });
    // A quote cannot end the value early and bring in a clause of its own.
    c = {};
    // The whole text stays inside one literal, so the condition parses, adds no OR and matches
    // nothing, because no name contains that text.
    c.name = { true, "' OR 1=1 OR name='", true };
    QCOMPARE(catalog.select(sqlmaker::buildCondition(c), &error), QStringList());
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSqlMakerCondition::popupsAreReadByTheConstantsCurrentText()
{
    // The maker compares each popup choice against the current translated text, not against the
    // English source.
    FixedTranslator translator;
    translator.texts
        = { { "smartwin.xt_morethan", "greater" }, { "smartwin.xt_visible", "shown" } };
    QCoreApplication::installTranslator(&translator);
    Criteria c;
    c.size = { true, "greater", "3" };
    QCOMPARE(sqlmaker::buildCondition(c), "size>3");
    // Once more than translates to greater, the English text matches no choice and the clause
    // falls back to =.
    c.size.choice = "more than";
    QCOMPARE(sqlmaker::buildCondition(c), "size=3");
    c = {};
    // With visible translated to shown, the text visible matches nothing and gives vis=0; once the
    // translator is removed it matches again and gives vis=1.
    c.visibility = { true, "visible" };
    QCOMPARE(sqlmaker::buildCondition(c), "vis=0");
    // Removing the translator before returning means the application holds no pointer to this
    // stack object once it is gone.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(sqlmaker::buildCondition(c), "vis=1");
}

QTEST_GUILESS_MAIN(TestSqlMakerCondition)
#include "tst_sqlmaker_condition.moc"
