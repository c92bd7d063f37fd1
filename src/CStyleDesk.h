// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CSTYLEDESK_H
#define CSTYLEDESK_H

#include "styledesk_global.h"

#include <QDialog>

class QAbstractItemModel;
class QCompleter;
class CAddBtnForm;
class CHighlighter;
class CPreviewForm;
class CProgramCompleter;
class CSearchDialog;

namespace Ui {
class StyleDesk;
}

/**
 * The style editor: a dialog in which the user writes the Qt style sheet of
 * one widget. @p type is the host's object-type code of that widget and
 * @p style its current style text. Every save emits styleSheetText() with the
 * text flattened to one line; the dialog stays open.
 */
class STYLEDESK_EXPORT CStyleDesk : public QDialog
{
    Q_OBJECT

public:
    CStyleDesk(QWidget* parent, int type, const QString& style);
    ~CStyleDesk() override;

signals:
    void styleSheetText(const QString& style);
    void sigObjNames(const QString& name);
    /// The gradient library could not be written when the dialog went away.
    void librarySaveFailed(const QString& reason);

private slots:
    void slot_updateStyleSheet();
    void slot_search();
    void slot_save();

private:
    void initialize();
    void initWorkbench();
    void setTextEditAtb();
    QAbstractItemModel* modelFromFile(const QString& fileName);
    void setObjNames(const QString& names, const QString& style);
    QString getObjNames(int typeId);

    void setStyleText(const QString& style);
    void analyAllStyleText(const QString& style);
    void analyOneWidget(const QString& style);
    void analyKeyValue(const QString& style);

    Ui::StyleDesk* ui;
    QCompleter* m_completer;
    CProgramCompleter* m_ProCompleter;
    CHighlighter* syntax;
    CAddBtnForm* m_btnForm;
    CPreviewForm* m_preViewForm;
    CSearchDialog* m_searchDialog;
};

#endif // CSTYLEDESK_H
