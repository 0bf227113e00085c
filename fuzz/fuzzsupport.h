#pragma once
// Shared by the fuzz targets: a check that stops the run with the broken property, the
// input cut into fields, and the Qt application object some functions need.
#include <QByteArray>
#include <QByteArrayList>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #cond);       \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzzsupport {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The input cut at "\n" into at least `count` fields (missing ones are empty), so a seed
// stays a readable text file with one value a line.
inline QByteArrayList fields(const QByteArray &input, qsizetype count)
{
    QByteArrayList out = input.split('\n');
    while (out.size() < count)
        out << QByteArray();
    return out;
}

// An offscreen application, made once, for code that reads pictures or the locale.
inline void startApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace fuzzsupport
