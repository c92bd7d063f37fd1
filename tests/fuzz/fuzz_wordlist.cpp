// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The word list: any bytes as wordlist.txt, read by the dialog and offered
// by its completer while the user types.

#include "FuzzSupport.h"

#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QKeyEvent>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    fuzz::enterDataTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 65536)
        return 0;
    const QString model = fuzz::enterDataTree();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    FUZZ_CHECK(fuzz::writeFile(model + QStringLiteral("/wordlist.txt"), bytes), "cannot write the word list");

    CStyleDesk desk(nullptr, 77, QString());
    desk.show();
    auto *edit = desk.findChild<CQssTextEdit *>(QStringLiteral("m_plainTextEdit"));
    FUZZ_CHECK(edit && edit->completer(), "no completer");
    const int lines = bytes.isEmpty() ? 0 : bytes.count('\n') + (bytes.endsWith('\n') ? 0 : 1);
    FUZZ_CHECK(edit->completer()->model()->rowCount() == lines, "a line of the word list is not a word");

    // type the start of a word from the list, and pick what the popup offers
    const QByteArray first = bytes.left(qMax(0, bytes.indexOf('\n'))).left(3);
    for (const QChar c : QString::fromUtf8(first)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(edit, &enter);
    QCoreApplication::processEvents();
    return 0;
}
