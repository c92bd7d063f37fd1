// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The gradient library file: whatever the bytes, reading never crashes, and
// every entry read comes back unchanged through a write, a read and a save
// that adds one gradient. A library read and left alone is not written.

#include "FuzzSupport.h"

#include "CGradientLibraryFile.h"

using Library = CGradientLibraryFile;

// Checks the library format twice over: in memory, where parse and serialise must agree with each
// other, and on disk, where load and save must keep what the same bytes held. sameEntries() judges
// the memory round trip, matching gradients by id and unknown entries by their order. The disk
// part runs in sequence on one file: the save without changes must leave the input bytes in place,
// because the save with an added gradient starts from them.
static bool sameEntries(const Library::Content &a, const Library::Content &b)
{
    // Equal ids and counts come first: value() below then finds a real entry instead of a default
    // one, and at(i) stays in range.
    if (a.gradients.keys() != b.gradients.keys() || a.unknown.size() != b.unknown.size())
        return false;
    for (auto it = a.gradients.cbegin(); it != a.gradients.cend(); ++it) {
        const Library::Entry &other = b.gradients.value(it.key());
        if (!Library::sameGradient(it->gradient, other.gradient) || it->stops != other.stops)
            return false;
    }
    for (int i = 0; i < a.unknown.size(); ++i) {
        const auto &x = a.unknown.at(i).keys;
        const auto &y = b.unknown.at(i).keys;
        if (x.size() != y.size())
            return false;
        for (int k = 0; k < x.size(); ++k) {
            // Key order counts, but values compare as string lists, so a plain "a" equals a list
            // holding just "a".
            if (x.at(k).first != y.at(k).first
                || x.at(k).second.toStringList() != y.at(k).second.toStringList())
                return false;
        }
    }
    return true;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    const Library::Content first = Library::parse(bytes);
    const QByteArray written = Library::serialise(first);
    const Library::Content second = Library::parse(written);
    FUZZ_CHECK(sameEntries(first, second), "an entry changed through a write and a read");
    // Compared with the written bytes, not the input, whose layout may differ from what
    // serialise() produces.
    FUZZ_CHECK(Library::serialise(second) == written, "writing what was read changes the bytes");

    const QString path = fuzz::enterDataTree() + QStringLiteral("/GradModel.ini");
    FUZZ_CHECK(fuzz::writeFile(path, bytes), "cannot write the input");
    {
        Library file(path);
        FUZZ_CHECK(file.load(), "a regular file could not be read");
        QString error;
        FUZZ_CHECK(file.save(file.gradients(), &error), "saving an unchanged library failed");
        // Byte for byte, so even a rewrite with the same meaning fails.
        FUZZ_CHECK(fuzz::readFile(path) == bytes, "an unchanged library was rewritten");
    }
    {
        Library file(path);
        file.load();
        QMap<QString, QGradient> gradients = file.gradients();
        QString id = QStringLiteral("~fuzz");
        // The id must be new, or insert() would replace an entry and the count below would not
        // grow by one: if "~fuzz" is taken, "~fuzz~" is tried.
        while (gradients.contains(id))
            id += QLatin1Char('~');
        QLinearGradient added(0, 0, 1, 0);
        added.setStops({{0, Qt::red}, {1, Qt::blue}});
        gradients.insert(id, added);
        QString error;
        FUZZ_CHECK(file.save(gradients, &error), "saving failed");
    }
    // Parsed from the file itself, so the check sees what reached the disk and not what the object
    // holds.
    const Library::Content saved = Library::parse(fuzz::readFile(path));
    FUZZ_CHECK(saved.gradients.size() == first.gradients.size() + 1, "a gradient was lost");
    for (auto it = first.gradients.cbegin(); it != first.gradients.cend(); ++it) {
        FUZZ_CHECK(saved.gradients.contains(it.key()), "a gradient was lost");
        const Library::Entry &back = saved.gradients.value(it.key());
        FUZZ_CHECK(Library::sameGradient(back.gradient, it->gradient) && back.stops == it->stops,
                   "a gradient changed");
    }
    // Unknown entries are only counted here.
    FUZZ_CHECK(saved.unknown.size() == first.unknown.size(), "an entry of unknown type was lost");
    return 0;
}
