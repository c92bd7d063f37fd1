// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef HOSTTRANSLATIONS_H
#define HOSTTRANSLATIONS_H

#include <QList>
#include <QString>

class QCoreApplication;
class QLocale;
class QTranslator;

// The UI speaks one language: the library's translation for the locale
// (styledesk_<language>.qm in the shipped translations directory), English
// when there is none for it, and Qt's own qtbase_<language>.qm for Qt's
// dialogs and buttons when the system has it.
class HostTranslations
{
public:
    // Installs the translators into app (which owns them) and returns them.
    // qtDir empty: Qt's translations directory (QLibraryInfo).
    static QList<QTranslator*> install(QCoreApplication* app, const QLocale& locale,
                                       const QString& libraryDir, const QString& qtDir = QString());

    static QString qtTranslationsDir();
};

#endif // HOSTTRANSLATIONS_H
