// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssFinding.h"

namespace {

// Builds the sentence shown for a finding, in English or Chinese. message() uses the finding's id
// directly as the index into kTexts, so a row moved without its enumerator gives the wrong text.
// The subject then replaces %1 where the row has one, and a suggestion, if set, is added at the
// end.
struct Text
{
    const char* english;
    const char* chinese;
};

// in the order of CQssFinding::Message; %1 is the subject
const Text kTexts[] = {
    { "missing ';' at the end of this declaration", "此声明末尾缺少 ';'" },
    { "missing '}' to close the '{' on line %1", "缺少 '}'：第 %1 行的 '{' 未闭合" },
    { "extra '}'", "多余的 '}'" },
    { "unclosed comment", "注释未闭合" },
    { "unterminated string", "字符串未结束" },
    { "unclosed '('", "'(' 未闭合" },
    { "')' without '('", "多余的 ')'" },
    { "expected a property name", "此处应为属性名" },
    { "gradient key '%1' without a value (crashes Qt)", "渐变参数 '%1' 没有值（会使 Qt 崩溃）" },
    { "gradient stop without a colour (crashes Qt)", "渐变 stop 缺少颜色（会使 Qt 崩溃）" },
    { "Qt cannot read the style sheet from here", "Qt 从此处起无法解析样式表" },
    { "unknown property '%1'", "未知属性 '%1'" },
    { "unknown pseudo-state '%1'", "未知伪状态 '%1'" },
    { "unknown sub-control '%1'", "未知子控件 '%1'" },
    { "declaration without ':' is ignored", "缺少 ':' 的声明将被忽略" },
    { "'%1' is not a colour", "'%1' 不是有效的颜色" },
    { "unknown unit in '%1'", "'%1' 的单位无效" },
    { "unknown function '%1'", "未知函数 '%1'" },
    { "unknown gradient key '%1'", "未知渐变参数 '%1'" },
    { "negative radius '%1': Qt mirrors the focal point", "半径 '%1' 为负数：Qt 会镜像焦点" },
};

// Compares the number of rows with the last enumerator, 19 + 1 = 20, but not their order. A
// message added after NegativeRadius has to be named here instead.
static_assert(sizeof(kTexts) / sizeof(kTexts[0]) == CQssFinding::NegativeRadius + 1,
              "one text per message");

} // namespace

QString CQssFinding::message(Language language) const
{
    const Text& text = kTexts[id];
    QString out = QString::fromUtf8(language == English ? text.english : text.chinese);
    // QString::arg() warns at run time when the string has no place marker.
    if (out.contains(QLatin1String("%1")))
        out = out.arg(subject);
    // The suggestion is filled into its own piece before it is appended, so a "%1" that came in
    // with the subject is not replaced.
    if (!suggestion.isEmpty()) {
        out += language == English ? QStringLiteral(" (did you mean %1?)").arg(suggestion)
                                   : QString::fromUtf8("（是否应为 %1？）").arg(suggestion);
    }
    return out;
}
