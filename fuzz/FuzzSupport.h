#pragma once

// Shared by the fuzz targets: an application object for the code that wants one,
// and a check that stops the run with a readable message (libFuzzer then saves
// the input as a crash artifact).

#include <QByteArray>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void init(int *argc, char ***argv)
{
    // Fixed zone: the date targets compare texts with calendar fields.
    setenv("TZ", "UTC", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
    static QCoreApplication app(*argc, *argv);
}

[[noreturn]] inline void fail(const char *what, const QString &detail, const char *file, int line)
{
    std::fprintf(stderr, "\n==== fuzz check failed at %s:%d: %s\n     %s\n", file, line, what,
                 detail.toUtf8().constData());
    std::abort();
}

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Splits fuzz input at NUL bytes into up to n texts (missing ones are empty).
inline QList<QByteArray> parts(const uint8_t *data, size_t size, int n)
{
    QList<QByteArray> out = bytes(data, size).split('\0');
    while (out.size() < n)
        out.append(QByteArray());
    return out;
}

} // namespace fuzz

#define FUZZ_CHECK(cond, detail)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::fuzz::fail(#cond, (detail), __FILE__, __LINE__);                                     \
    } while (0)

#define FUZZ_INIT                                                                                  \
    extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)                                   \
    {                                                                                              \
        ::fuzz::init(argc, argv);                                                                  \
        return 0;                                                                                  \
    }
