<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The StyleDesk developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="en">
<context>
    <name>AddBtnForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CAddBtnForm</name>
    <message>
        <source>渐变库保存失败: %1</source>
        <translation>Could not save the gradient library: %1</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>Add image</translation>
    </message>
    <message>
        <source>添加边框</source>
        <translation>Add border</translation>
    </message>
    <message>
        <source>添加渐变</source>
        <translation>Add gradient</translation>
    </message>
    <message>
        <source>添加颜色</source>
        <translation>Add color</translation>
    </message>
    <message>
        <source>添加字体</source>
        <translation>Add font</translation>
    </message>
    <message>
        <source>添加状态</source>
        <translation>Add state</translation>
    </message>
    <message>
        <source>背景图片</source>
        <translation>Background image</translation>
    </message>
    <message>
        <source>边框图片</source>
        <translation>Border image</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>无边框</source>
        <translation>No border</translation>
    </message>
    <message>
        <source>点状边框</source>
        <translation>Dotted border</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Dashed border</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Solid border</translation>
    </message>
    <message>
        <source>双线边框</source>
        <translation>Double border</translation>
    </message>
    <message>
        <source>边框圆角</source>
        <translation>Rounded corners</translation>
    </message>
    <message>
        <source>左上边框圆角</source>
        <translation>Rounded top-left corner</translation>
    </message>
    <message>
        <source>右上边框圆角</source>
        <translation>Rounded top-right corner</translation>
    </message>
    <message>
        <source>左下边框圆角</source>
        <translation>Rounded bottom-left corner</translation>
    </message>
    <message>
        <source>右下边框圆角</source>
        <translation>Rounded bottom-right corner</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background color</translation>
    </message>
    <message>
        <source>间隔背景颜色</source>
        <translation>Alternate background color</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>上边框颜色</source>
        <translation>Top border color</translation>
    </message>
    <message>
        <source>右边框颜色</source>
        <translation>Right border color</translation>
    </message>
    <message>
        <source>下边框颜色</source>
        <translation>Bottom border color</translation>
    </message>
    <message>
        <source>左边框颜色</source>
        <translation>Left border color</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>Grid color</translation>
    </message>
    <message>
        <source>选中颜色</source>
        <translation>Selection color</translation>
    </message>
    <message>
        <source>选中背景颜色</source>
        <translation>Selection background color</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
    <message>
        <source>选择渐变</source>
        <translation>Choose a gradient</translation>
    </message>
</context>
<context>
    <name>CCloseQuestion</name>
    <message>
        <source>保存更改?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don't save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDiagnosticsController</name>
    <message>
        <source>此样式表会使 Qt 崩溃，预览未更新</source>
        <translation>This style sheet would crash Qt; the preview was not updated</translation>
    </message>
    <message>
        <source>Qt 无法解析此样式表，预览不显示其样式</source>
        <translation>Qt cannot parse this style sheet; the preview does not show its style</translation>
    </message>
    <message>
        <source>未发现问题</source>
        <translation>No problems found</translation>
    </message>
    <message>
        <source>错误 %1，警告 %2</source>
        <translation>Errors: %1, warnings: %2</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>单击转到此处；F8 转到下一个问题</source>
        <translation>Click to go there; F8 goes to the next problem</translation>
    </message>
    <message>
        <source>zh</source>
        <comment>language of the problem messages: zh or en</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>CEditorCommands</name>
    <message>
        <source>转到行</source>
        <translation>Go to line</translation>
    </message>
    <message>
        <source>行号 (1 - %1):</source>
        <translation>Line number (1 - %1):</translation>
    </message>
</context>
<context>
    <name>CPreviewForm</name>
    <message>
        <source>新建项目</source>
        <translation>New item</translation>
    </message>
</context>
<context>
    <name>CPreviewStateBar</name>
    <message>
        <source>悬停</source>
        <translation>Hover</translation>
    </message>
    <message>
        <source>按下</source>
        <translation>Pressed</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>焦点</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>样本显示 :hover 规则</source>
        <translation>The samples show the :hover rules</translation>
    </message>
    <message>
        <source>样本显示 :pressed 规则</source>
        <translation>The samples show the :pressed rules</translation>
    </message>
    <message>
        <source>样本显示 :checked 规则</source>
        <translation>The samples show the :checked rules</translation>
    </message>
    <message>
        <source>样本显示 :disabled 规则</source>
        <translation>The samples show the :disabled rules</translation>
    </message>
    <message>
        <source>样本显示 :focus 规则</source>
        <translation>The samples show the :focus rules</translation>
    </message>
</context>
<context>
    <name>CQssSwatches</name>
    <message>
        <source>选择颜色</source>
        <translation>Choose a color</translation>
    </message>
</context>
<context>
    <name>CSearchDialog</name>
    <message>
        <source>未找到</source>
        <translation>Not found</translation>
    </message>
    <message numerus="yes">
        <source>已替换 %n 处</source>
        <translation>
            <numerusform>Replaced %n occurrence</numerusform><numerusform>Replaced %n occurrences</numerusform></translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QtGradientDialog</name>
    <message>
        <source>编辑渐变</source>
        <translation>Edit gradient</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QtGradientEditor</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Gradient Editor</source>
        <translation>Gradient Editor</translation>
    </message>
    <message>
        <source>This area shows a preview of the gradient being edited. It also allows you to edit parameters specific to the gradient's type such as start and final point, radius, etc. by drag &amp; drop.</source>
        <translation>This area shows a preview of the gradient being edited. It also allows you to edit parameters specific to the gradient's type such as start and final point, radius, etc. by drag &amp; drop.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>Gradient Stops Editor</source>
        <translation>Gradient Stops Editor</translation>
    </message>
    <message>
        <source>This area allows you to edit gradient stops. Double click on the existing stop handle to duplicate it. Double click outside of the existing stop handles to create a new stop. Drag &amp; drop the handle to reposition it. Use right mouse button to popup context menu with extra actions.</source>
        <translation>This area allows you to edit gradient stops. Double click on the existing stop handle to duplicate it. Double click outside of the existing stop handles to create a new stop. Drag &amp; drop the handle to reposition it. Use right mouse button to popup context menu with extra actions.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Reset Zoom</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Current stop's color</source>
        <translation>Current stop's color</translation>
    </message>
    <message>
        <source>Show HSV specification</source>
        <translation>Show HSV specification</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Show RGB specification</source>
        <translation>Show RGB specification</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Current stop's position</source>
        <translation>Current stop's position</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Toggle details extension</source>
        <translation>Toggle details extension</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Linear Type</source>
        <translation>Linear Type</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Radial Type</source>
        <translation>Radial Type</translation>
    </message>
    <message>
        <source>Conical Type</source>
        <translation>Conical Type</translation>
    </message>
    <message>
        <source>Pad Spread</source>
        <translation>Pad Spread</translation>
    </message>
    <message>
        <source>Repeat Spread</source>
        <translation>Repeat Spread</translation>
    </message>
    <message>
        <source>Reflect Spread</source>
        <translation>Reflect Spread</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Conical</source>
        <translation>Conical</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pad</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Reflect</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Start X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Start Y</translation>
    </message>
    <message>
        <source>Final X</source>
        <translation>Final X</translation>
    </message>
    <message>
        <source>Final Y</source>
        <translation>Final Y</translation>
    </message>
    <message>
        <source>Central X</source>
        <translation>Central X</translation>
    </message>
    <message>
        <source>Central Y</source>
        <translation>Central Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>Focal X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>Focal Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>QtGradientStopsController</name>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>Val</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
</context>
<context>
    <name>QtGradientStopsWidget</name>
    <message>
        <source>双击添加色标</source>
        <translation>Double-click to add a stop</translation>
    </message>
    <message>
        <source>New Stop</source>
        <translation>New Stop</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Flip All</source>
        <translation>Flip All</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Reset Zoom</translation>
    </message>
</context>
<context>
    <name>QtGradientViewDialogN</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>查找和替换</source>
        <translation>Find and replace</translation>
    </message>
    <message>
        <source>查找目标</source>
        <translation>Find what</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>替换为</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Replace all</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>上一个 (Shift+Enter)</source>
        <translation>Previous (Shift+Enter)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
</context>
<context>
    <name>StyleDesk</name>
    <message>
        <source>样式编辑器</source>
        <translation>Style Editor</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>Save (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>查找 (Ctrl+F)</source>
        <translation>Find (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>qtgradientviewn</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>确认移除选中渐变?</source>
        <translation>Remove the selected gradient?</translation>
    </message>
</context>
</TS>
