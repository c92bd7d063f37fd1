// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

// What every fuzz target shares: reading its input as a stream of small
// decisions, the offscreen application, and a working directory two levels
// below a private copy of data/model (the library's fixed relative paths).

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// An invariant that does not hold is a finding, like a crash.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "fuzz invariant failed: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    size_t remaining() const { return m_size - m_pos; }

    uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    int number(int bound) { return bound <= 0 ? 0 : int((byte() | (byte() << 8)) % bound); }
    bool flag() { return byte() & 1; }
    // one of a few exact positions (ends, halves) or any of 1001 steps
    double position()
    {
        const uint8_t kind = byte();
        if (kind < 32)
            return (kind & 3) == 0 ? 0.0 : (kind & 3) == 1 ? 1.0 : (kind & 3) == 2 ? 0.5 : 0.1;
        return number(1001) / 1000.0;
    }
    QByteArray bytes(int maximum)
    {
        // the length first: it takes bytes, and argument order is unspecified
        const size_t wanted = size_t(number(maximum + 1));
        const int n = int(qMin<size_t>(wanted, remaining()));
        const QByteArray result(reinterpret_cast<const char *>(m_data + m_pos), n);
        m_pos += size_t(n);
        return result;
    }
    QByteArray rest()
    {
        const QByteArray result(reinterpret_cast<const char *>(m_data + m_pos), int(remaining()));
        m_pos = m_size;
        return result;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

namespace fuzz {

// A QApplication on the offscreen platform, made once.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    static int argc = 1;
    static char name[] = "styledesk-fuzz";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process
    // the messages of Qt's own parsers are not findings
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            std::abort();
    });
}

// Enters $T/work/run with $T/data/model copied from the sources; returns $T/data/model.
inline QString enterDataTree()
{
    static QTemporaryDir *root = nullptr;
    if (!root) {
        root = new QTemporaryDir;
        QDir().mkpath(root->filePath(QStringLiteral("data/model")));
        QDir().mkpath(root->filePath(QStringLiteral("work/run")));
        const QDir source(QStringLiteral(STYLEDESK_SOURCE_DIR "/data/model"));
        for (const QString &name : source.entryList(QDir::Files))
            QFile::copy(source.filePath(name), root->filePath(QStringLiteral("data/model/") + name));
    }
    QDir::setCurrent(root->filePath(QStringLiteral("work/run")));
    return root->filePath(QStringLiteral("data/model"));
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fuzz

#endif // FUZZSUPPORT_H
