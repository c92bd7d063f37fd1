// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// A host built against the installed library: opens the dialog on a style,
// saves once and prints what it received, then the Qt it runs on.
#include <CStyleDesk.h>

#include <QAbstractButton>
#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CStyleDesk desk(nullptr, 77, QStringLiteral("QLabel{color:red;}"));
    QString saved;
    QObject::connect(&desk, &CStyleDesk::styleSheetText, [&saved](const QString& style) { saved = style; });
    desk.show();
    auto* save = desk.findChild<QAbstractButton*>(QStringLiteral("m_saveBtn"));
    if (!save)
        return 1;
    save->click();
    std::printf("%s\nQt %s\n", qPrintable(saved), qVersion());
    return saved.isEmpty() ? 1 : 0;
}
