// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssNames.h"

#include <QColor>
#include <QSet>

#include <algorithm>
#include <vector>

namespace {

// read from the string tables of Qt 5.15.8's libQt5Gui and libQt5Widgets
const char* const kProperties[] = {
    "-qt-background-role", "-qt-block-indent", "-qt-fg-texture-cachekey",
    "-qt-line-height-type", "-qt-list-indent", "-qt-list-number-prefix",
    "-qt-list-number-suffix", "-qt-paragraph-type", "-qt-style-features", "-qt-table-type",
    "-qt-user-state", "alternate-background-color", "background", "background-attachment",
    "background-clip", "background-color", "background-image", "background-origin",
    "background-position", "background-repeat", "border", "border-bottom",
    "border-bottom-color", "border-bottom-left-radius", "border-bottom-right-radius",
    "border-bottom-style", "border-bottom-width", "border-collapse", "border-color",
    "border-image", "border-left", "border-left-color", "border-left-style",
    "border-left-width", "border-radius", "border-right", "border-right-color",
    "border-right-style", "border-right-width", "border-style", "border-top",
    "border-top-color", "border-top-left-radius", "border-top-right-radius", "border-top-style",
    "border-top-width", "border-width", "bottom", "color", "float", "font", "font-family",
    "font-kerning", "font-size", "font-style", "font-variant", "font-weight", "height", "icon",
    "image", "image-position", "left", "letter-spacing", "line-height", "list-style",
    "list-style-type", "margin", "margin-bottom", "margin-left", "margin-right", "margin-top",
    "max-height", "max-width", "min-height", "min-width", "outline",
    "outline-bottom-left-radius", "outline-bottom-right-radius", "outline-color",
    "outline-offset", "outline-radius", "outline-style", "outline-top-left-radius",
    "outline-top-right-radius", "outline-width", "padding", "padding-bottom", "padding-left",
    "padding-right", "padding-top", "page-break-after", "page-break-before", "position",
    "right", "selection-background-color", "selection-color", "spacing", "subcontrol-origin",
    "subcontrol-position", "text-align", "text-decoration", "text-indent", "text-transform",
    "text-underline-style", "top", "vertical-align", "white-space", "width", "word-spacing",
};

const char* const kStyleHints[] = {
    "activate-on-singleclick", "alignment", "arrow-keys-navigate-into-children",
    "backward-icon", "button-layout", "cd-icon", "combobox-list-mousetracking",
    "combobox-popup", "computer-icon", "desktop-icon", "dialog-apply-icon",
    "dialog-cancel-icon", "dialog-close-icon", "dialog-discard-icon", "dialog-help-icon",
    "dialog-no-icon", "dialog-ok-icon", "dialog-open-icon", "dialog-reset-icon",
    "dialog-save-icon", "dialog-yes-icon", "dialogbuttonbox-buttons-have-icons",
    "directory-closed-icon", "directory-icon", "directory-link-icon", "directory-open-icon",
    "dither-disable-text", "dockwidget-close-icon", "downarrow-icon", "dvd-icon",
    "etch-disabled-text", "file-icon", "file-link-icon", "filedialog-backward-icon",
    "filedialog-contentsview-icon", "filedialog-detailedview-icon", "filedialog-end-icon",
    "filedialog-infoview-icon", "filedialog-listview-icon", "filedialog-new-directory-icon",
    "filedialog-parent-directory-icon", "filedialog-start-icon", "floppy-icon", "forward-icon",
    "gridline-color", "harddisk-icon", "home-icon", "icon-size", "leftarrow-icon",
    "lineedit-password-character", "lineedit-password-mask-delay", "mdi-fill-space-on-maximize",
    "menu-scrollable", "menubar-altkey-navigation", "menubar-separator",
    "messagebox-critical-icon", "messagebox-information-icon", "messagebox-question-icon",
    "messagebox-text-interaction-flags", "messagebox-warning-icon", "mouse-tracking",
    "network-icon", "opacity", "paint-alternating-row-colors-for-empty-area", "rightarrow-icon",
    "scrollbar-contextmenu", "scrollbar-leftclick-absolute-position",
    "scrollbar-middleclick-absolute-position", "scrollbar-roll-between-buttons",
    "scrollbar-scroll-when-pointer-leaves-control", "scrollview-frame-around-contents",
    "show-decoration-selected", "spinbox-click-autorepeat-rate",
    "spincontrol-disable-on-bounds", "tabbar-elide-mode", "tabbar-prefer-no-arrows",
    "titlebar-close-icon", "titlebar-contexthelp-icon", "titlebar-maximize-icon",
    "titlebar-menu-icon", "titlebar-minimize-icon", "titlebar-normal-icon",
    "titlebar-shade-icon", "titlebar-show-tooltips-on-buttons", "titlebar-unshade-icon",
    "toolbutton-popup-delay", "trash-icon", "uparrow-icon", "widget-animation-duration",
};

const char* const kPseudoStates[] = {
    "active", "adjoins-item", "alternate", "bottom", "checked", "closable", "closed", "default",
    "disabled", "edit-focus", "editable", "enabled", "exclusive", "first", "flat", "floatable",
    "focus", "has-children", "has-siblings", "horizontal", "hover", "indeterminate", "last",
    "left", "maximized", "middle", "minimized", "movable", "next-selected", "no-frame",
    "non-exclusive", "off", "on", "only-one", "open", "pressed", "previous-selected",
    "read-only", "right", "selected", "top", "unchecked", "vertical", "window",
};

const char* const kSubControls[] = {
    "add-line", "add-page", "branch", "chunk", "close-button", "contexthelp-button", "corner",
    "down-arrow", "down-button", "drop-down", "first", "float-button", "groove", "handle",
    "icon", "indicator", "item", "last", "left-arrow", "left-corner", "maximize-button",
    "menu-arrow", "menu-button", "menu-indicator", "minimize-button", "normal-button", "pane",
    "right-arrow", "right-corner", "scroller", "section", "separator", "shade-button",
    "sub-line", "sub-page", "sys-menu", "tab", "tab-bar", "tear", "tearoff", "text",
    "tick-mark", "title", "unshade-button", "up-arrow", "up-button",
};

template <std::size_t N>
QStringList toList(const char* const (&names)[N])
{
    QStringList list;
    list.reserve(int(N));
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

QSet<QString> lowerSet(const QStringList& names)
{
    QSet<QString> set;
    set.reserve(names.size());
    for (const QString& name : names)
        set.insert(name.toLower());
    return set;
}

bool containsLower(const QSet<QString>& set, QStringView name)
{
    for (const QChar c : name) {
        if (c.isUpper())
            return set.contains(name.toString().toLower());
    }
    return set.contains(name.toString());
}

} // namespace

const QStringList& CQssNames::properties()
{
    static const QStringList list = toList(kProperties);
    return list;
}

const QStringList& CQssNames::styleHints()
{
    static const QStringList list = toList(kStyleHints);
    return list;
}

const QStringList& CQssNames::pseudoStates()
{
    static const QStringList list = toList(kPseudoStates);
    return list;
}

const QStringList& CQssNames::subControls()
{
    static const QStringList list = toList(kSubControls);
    return list;
}

const QStringList& CQssNames::colorNames()
{
    static const QStringList list = QColor::colorNames();
    return list;
}

bool CQssNames::isProperty(QStringView name)
{
    static const QSet<QString> set = lowerSet(properties() + styleHints());
    if (name.startsWith(QLatin1String("qproperty-"), Qt::CaseInsensitive) && name.size() > 10)
        return true;
    return containsLower(set, name);
}

bool CQssNames::isPseudoState(QStringView name)
{
    static const QSet<QString> set = lowerSet(pseudoStates());
    return containsLower(set, name);
}

bool CQssNames::isSubControl(QStringView name)
{
    static const QSet<QString> set = lowerSet(subControls());
    return containsLower(set, name);
}

bool CQssNames::isColorName(QStringView name)
{
    static const QSet<QString> set = lowerSet(colorNames());
    return containsLower(set, name);
}

int CQssNames::distance(QStringView a, QStringView b)
{
    const int n = int(a.size());
    const int m = int(b.size());
    // three rows of the optimal string alignment table
    std::vector<int> prev2(m + 1), prev(m + 1), row(m + 1);
    for (int j = 0; j <= m; ++j)
        prev[j] = j;
    for (int i = 1; i <= n; ++i) {
        row[0] = i;
        const QChar ca = a[i - 1].toLower();
        for (int j = 1; j <= m; ++j) {
            const QChar cb = b[j - 1].toLower();
            const int cost = ca == cb ? 0 : 1;
            int best = std::min({ prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost });
            if (i > 1 && j > 1 && ca == b[j - 2].toLower() && a[i - 2].toLower() == cb)
                best = std::min(best, prev2[j - 2] + 1);
            row[j] = best;
        }
        std::swap(prev2, prev);
        std::swap(prev, row);
    }
    return prev[m];
}

QString CQssNames::nearest(QStringView name, const QStringList& candidates)
{
    // short names allow one edit, longer ones two: "hovr" -> hover, "drop-dwn" -> drop-down
    const int limit = name.size() <= 4 ? 1 : 2;
    QString best;
    int bestDistance = limit + 1;
    for (const QString& candidate : candidates) {
        if (std::abs(int(candidate.size()) - int(name.size())) > limit)
            continue;
        const int d = distance(name, candidate);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return bestDistance <= limit ? best : QString();
}
