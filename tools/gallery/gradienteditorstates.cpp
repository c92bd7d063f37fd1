// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "galleryregistry.h"

#include "qtgradienteditor.h"
#include "qtgradientmanager.h"
#include "qtgradientviewdialogn.h"
#include "qtgradientviewn.h"

#include <QListWidget>

namespace {

// Adds gallery states of the gradient editor, for linear, radial and conical gradients with
// details hidden and shown, plus one of the gradient chooser dialog. The editor states share one
// set of stops: a sample gradient is built per type, and a factory wraps type and details flag
// into the function that later creates the editor. The chooser instead fills a small library of
// two-stop gradients. Registration happens during static initialisation, while the widgets are
// built only when the stored functions are called.
const QSize CompactSize(364, 518);
const QSize DetailsSize(600, 560);

// Positions ascend from 0 to 1. The middle pair is just 0.1 apart, giving a sharp change of
// colour, and the second stop has alpha 160, so the gradient is partly translucent there.
QGradientStops sampleStops()
{
    return { { 0.0, QColor(30, 60, 200) }, { 0.45, QColor(90, 200, 230, 160) },
             { 0.55, QColor(250, 220, 40) }, { 1.0, QColor(220, 30, 30) } };
}

// Types other than linear and radial end up conical. Geometry is given as fractions from 0 to 1,
// which fits StretchToDeviceMode, where (1, 1) is the far corner of the painted area.
QGradient sample(QGradient::Type type)
{
    QGradient g;
    if (type == QGradient::LinearGradient) {
        g = QLinearGradient(QPointF(0.1, 0.2), QPointF(0.9, 0.7));
    } else if (type == QGradient::RadialGradient) {
        // The focal point lies about 0.14 from the centre, well inside the radius of 0.4. The
        // spread is set after the assignment, since that replaces the whole gradient, spread
        // included.
        g = QRadialGradient(QPointF(0.5, 0.45), 0.4, QPointF(0.4, 0.35));
        g.setSpread(QGradient::ReflectSpread);
    } else {
        g = QConicalGradient(QPointF(0.5, 0.5), 30);
    }
    // Stops and coordinate mode come after the branches for the same reason: the assignments above
    // would overwrite them.
    g.setStops(sampleStops());
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    return g;
}

std::function<QWidget *(QWidget *)> editorWith(QGradient::Type type, bool details)
{
    // Both values are captured by copy because the lambda runs long after editorWith has returned,
    // when references to its parameters would dangle.
    return [type, details](QWidget *parent) -> QWidget * {
        auto *editor = new QtGradientEditor(parent);
        editor->setGradient(sample(type));
        editor->setDetailsVisible(details);
        return editor;
    };
}

QGradient libraryEntry(const QColor &a, const QColor &b, QGradient::Type type)
{
    // Both branches are converted to QGradient because the conditional operator needs a common
    // type. The linear case runs from top to bottom.
    QGradient g = type == QGradient::RadialGradient
        ? QGradient(QRadialGradient(QPointF(0.5, 0.5), 0.5, QPointF(0.5, 0.5)))
        : QGradient(QLinearGradient(QPointF(0, 0), QPointF(0, 1)));
    g.setStops({ { 0.0, a }, { 1.0, b } });
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    return g;
}

QWidget *chooser(QWidget *parent)
{
    auto *dialog = new QtGradientViewDialogN(parent);
    // Qt::Widget is the zero value, so this clears the window type; otherwise a dialog would open
    // as a window of its own even with a parent.
    dialog->setWindowFlags(Qt::Widget); // shown in place, as the modal would look
    dialog->setWindowTitle(QStringLiteral("选择渐变"));
    // The dialog is the manager's parent, so the manager is deleted along with it.
    auto *manager = new QtGradientManager(dialog);
    manager->addGradient(QStringLiteral("Glass"), libraryEntry(QColor(250, 250, 250), QColor(200, 210, 230), QGradient::LinearGradient));
    manager->addGradient(QStringLiteral("Sunset"), libraryEntry(QColor(250, 200, 60), QColor(200, 40, 60), QGradient::LinearGradient));
    manager->addGradient(QStringLiteral("Glow"), libraryEntry(Qt::white, QColor(40, 120, 220), QGradient::RadialGradient));
    manager->addGradient(QStringLiteral("Mist"), libraryEntry(QColor(255, 255, 255, 0), QColor(90, 90, 160, 200), QGradient::LinearGradient));
    manager->addGradient(QStringLiteral("渐变"), libraryEntry(QColor(30, 160, 90), QColor(20, 40, 30), QGradient::LinearGradient));
    dialog->setGradientManager(manager);
    // The view is looked up by type among all descendants of the dialog and used directly, so the
    // dialog must already contain one. The name has to match an entry added above.
    dialog->findChild<qtgradientviewn *>()->setCurrentGradient(QStringLiteral("Sunset"));
    return dialog;
}

void addGradientEditorStates(QVector<GalleryState> &states)
{
    const QString section = QStringLiteral("QtGradientEditor");
    states.append({ 500, section, QStringLiteral("editor-linear"),
                    QStringLiteral("Linear gradient, details hidden (default size)"), CompactSize,
                    editorWith(QGradient::LinearGradient, false), nullptr });
    states.append({ 500, section, QStringLiteral("editor-linear-details"),
                    QStringLiteral("Linear gradient, details shown"), DetailsSize,
                    editorWith(QGradient::LinearGradient, true), nullptr });
    states.append({ 500, section, QStringLiteral("editor-radial"),
                    QStringLiteral("Radial gradient, reflect spread, details hidden"), CompactSize,
                    editorWith(QGradient::RadialGradient, false), nullptr });
    states.append({ 500, section, QStringLiteral("editor-radial-details"),
                    QStringLiteral("Radial gradient, details shown: five geometry rows"), DetailsSize,
                    editorWith(QGradient::RadialGradient, true), nullptr });
    states.append({ 500, section, QStringLiteral("editor-conical"),
                    QStringLiteral("Conical gradient, spread disabled, details hidden"), CompactSize,
                    editorWith(QGradient::ConicalGradient, false), nullptr });
    states.append({ 500, section, QStringLiteral("editor-conical-details"),
                    QStringLiteral("Conical gradient, details shown: centre and angle"), DetailsSize,
                    editorWith(QGradient::ConicalGradient, true), nullptr });
    // Built by its own lambda because editorWith has no parameter for the colour spec.
    states.append({ 500, section, QStringLiteral("editor-rgb-details"),
                    QStringLiteral("Linear gradient in RGB mode"), DetailsSize,
                    [](QWidget *parent) -> QWidget * {
                        auto *editor = new QtGradientEditor(parent);
                        editor->setGradient(sample(QGradient::LinearGradient));
                        editor->setDetailsVisible(true);
                        editor->setSpec(QColor::Rgb);
                        return editor;
                    },
                    nullptr });

    // The chooser has its own section, and its higher number sorts it after the editor.
    const QString chooserSection = QStringLiteral("QtGradientViewDialogN");
    states.append({ 600, chooserSection, QStringLiteral("chooser-library"),
                    QStringLiteral("Gradient chooser over a small library, one gradient current"),
                    QSize(420, 300), chooser, nullptr });
}

const GalleryRegistrar registrar(addGradientEditorStates);

} // namespace
