<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-FileCopyrightText: 2026 The StyleDesk developers -->
<!-- SPDX-License-Identifier: MIT -->
<TS version="2.1" language="zh">
<context>
    <name>AddBtnForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>CAddBtnForm</name>
    <message>
        <source>渐变库保存失败: %1</source>
        <translation>渐变库保存失败: %1</translation>
    </message>
    <message>
        <source>添加图片</source>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>添加边框</source>
        <translation>添加边框</translation>
    </message>
    <message>
        <source>添加渐变</source>
        <translation>添加渐变</translation>
    </message>
    <message>
        <source>添加颜色</source>
        <translation>添加颜色</translation>
    </message>
    <message>
        <source>添加字体</source>
        <translation>添加字体</translation>
    </message>
    <message>
        <source>添加状态</source>
        <translation>添加状态</translation>
    </message>
    <message>
        <source>背景图片</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>边框图片</source>
        <translation>边框图片</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>无边框</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>点状边框</source>
        <translation>点状边框</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>虚线边框</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>实线边框</translation>
    </message>
    <message>
        <source>双线边框</source>
        <translation>双线边框</translation>
    </message>
    <message>
        <source>边框圆角</source>
        <translation>边框圆角</translation>
    </message>
    <message>
        <source>左上边框圆角</source>
        <translation>左上边框圆角</translation>
    </message>
    <message>
        <source>右上边框圆角</source>
        <translation>右上边框圆角</translation>
    </message>
    <message>
        <source>左下边框圆角</source>
        <translation>左下边框圆角</translation>
    </message>
    <message>
        <source>右下边框圆角</source>
        <translation>右下边框圆角</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>间隔背景颜色</source>
        <translation>间隔背景颜色</translation>
    </message>
    <message>
        <source>边框颜色</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>上边框颜色</source>
        <translation>上边框颜色</translation>
    </message>
    <message>
        <source>右边框颜色</source>
        <translation>右边框颜色</translation>
    </message>
    <message>
        <source>下边框颜色</source>
        <translation>下边框颜色</translation>
    </message>
    <message>
        <source>左边框颜色</source>
        <translation>左边框颜色</translation>
    </message>
    <message>
        <source>网格颜色</source>
        <translation>网格颜色</translation>
    </message>
    <message>
        <source>选中颜色</source>
        <translation>选中颜色</translation>
    </message>
    <message>
        <source>选中背景颜色</source>
        <translation>选中背景颜色</translation>
    </message>
    <message>
        <source>选择文件</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>图片文件 (%1)</source>
        <translation>图片文件 (%1)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>选择颜色</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>选择渐变</source>
        <translation>选择渐变</translation>
    </message>
</context>
<context>
    <name>CCloseQuestion</name>
    <message>
        <source>保存更改?</source>
        <translation>保存更改?</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDiagnosticsController</name>
    <message>
        <source>此样式表会使 Qt 崩溃，预览未更新</source>
        <translation>此样式表会使 Qt 崩溃，预览未更新</translation>
    </message>
    <message>
        <source>Qt 无法解析此样式表，预览不显示其样式</source>
        <translation>Qt 无法解析此样式表，预览不显示其样式</translation>
    </message>
    <message>
        <source>未发现问题</source>
        <translation>未发现问题</translation>
    </message>
    <message>
        <source>错误 %1，警告 %2</source>
        <translation>错误 %1，警告 %2</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>单击转到此处；F8 转到下一个问题</source>
        <translation>单击转到此处；F8 转到下一个问题</translation>
    </message>
    <message>
        <source>zh</source>
        <comment>language of the problem messages: zh or en</comment>
        <translation>zh</translation>
    </message>
</context>
<context>
    <name>CEditorCommands</name>
    <message>
        <source>转到行</source>
        <translation>转到行</translation>
    </message>
    <message>
        <source>行号 (1 - %1):</source>
        <translation>行号 (1 - %1):</translation>
    </message>
</context>
<context>
    <name>CPreviewForm</name>
    <message>
        <source>新建项目</source>
        <translation>新建项目</translation>
    </message>
</context>
<context>
    <name>CPreviewStateBar</name>
    <message>
        <source>悬停</source>
        <translation>悬停</translation>
    </message>
    <message>
        <source>按下</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>选中</source>
        <translation>选中</translation>
    </message>
    <message>
        <source>禁用</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>焦点</source>
        <translation>焦点</translation>
    </message>
    <message>
        <source>样本显示 :hover 规则</source>
        <translation>样本显示 :hover 规则</translation>
    </message>
    <message>
        <source>样本显示 :pressed 规则</source>
        <translation>样本显示 :pressed 规则</translation>
    </message>
    <message>
        <source>样本显示 :checked 规则</source>
        <translation>样本显示 :checked 规则</translation>
    </message>
    <message>
        <source>样本显示 :disabled 规则</source>
        <translation>样本显示 :disabled 规则</translation>
    </message>
    <message>
        <source>样本显示 :focus 规则</source>
        <translation>样本显示 :focus 规则</translation>
    </message>
</context>
<context>
    <name>CQssSwatches</name>
    <message>
        <source>选择颜色</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>CSearchDialog</name>
    <message>
        <source>未找到</source>
        <translation>未找到</translation>
    </message>
    <message numerus="yes">
        <source>已替换 %n 处</source>
        <translation>
            <numerusform>已替换 %n 处</numerusform></translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>QtGradientDialog</name>
    <message>
        <source>编辑渐变</source>
        <translation>编辑渐变</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QtGradientEditor</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Gradient Editor</source>
        <translation>渐变编辑器</translation>
    </message>
    <message>
        <source>This area shows a preview of the gradient being edited. It also allows you to edit parameters specific to the gradient's type such as start and final point, radius, etc. by drag &amp; drop.</source>
        <translation>此区域显示所编辑渐变的预览，也可用鼠标拖放修改该渐变类型特有的参数，如起点、终点和半径等。</translation>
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
        <translation>色标编辑器</translation>
    </message>
    <message>
        <source>This area allows you to edit gradient stops. Double click on the existing stop handle to duplicate it. Double click outside of the existing stop handles to create a new stop. Drag &amp; drop the handle to reposition it. Use right mouse button to popup context menu with extra actions.</source>
        <translation>在此区域编辑渐变的色标。双击已有色标的手柄可复制该色标，在手柄以外双击可新建色标，拖放手柄可移动其位置，单击鼠标右键可弹出带有更多操作的菜单。</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Current stop's color</source>
        <translation>当前色标的颜色</translation>
    </message>
    <message>
        <source>Show HSV specification</source>
        <translation>以 HSV 表示</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Show RGB specification</source>
        <translation>以 RGB 表示</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Current stop's position</source>
        <translation>当前色标的位置</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Toggle details extension</source>
        <translation>显示或隐藏详细设置</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Linear Type</source>
        <translation>线性渐变</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Radial Type</source>
        <translation>径向渐变</translation>
    </message>
    <message>
        <source>Conical Type</source>
        <translation>锥形渐变</translation>
    </message>
    <message>
        <source>Pad Spread</source>
        <translation>填充扩展</translation>
    </message>
    <message>
        <source>Repeat Spread</source>
        <translation>重复扩展</translation>
    </message>
    <message>
        <source>Reflect Spread</source>
        <translation>反射扩展</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>径向</translation>
    </message>
    <message>
        <source>Conical</source>
        <translation>锥形</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Reflect</source>
        <translation>反射</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>起点 X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>起点 Y</translation>
    </message>
    <message>
        <source>Final X</source>
        <translation>终点 X</translation>
    </message>
    <message>
        <source>Final Y</source>
        <translation>终点 Y</translation>
    </message>
    <message>
        <source>Central X</source>
        <translation>中心 X</translation>
    </message>
    <message>
        <source>Central Y</source>
        <translation>中心 Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>焦点 X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>焦点 Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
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
        <translation>色调</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>饱和度</translation>
    </message>
    <message>
        <source>Val</source>
        <translation>明度</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
</context>
<context>
    <name>QtGradientStopsWidget</name>
    <message>
        <source>双击添加色标</source>
        <translation>双击添加色标</translation>
    </message>
    <message>
        <source>New Stop</source>
        <translation>新建色标</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Flip All</source>
        <translation>全部翻转</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>重置缩放</translation>
    </message>
</context>
<context>
    <name>QtGradientViewDialogN</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>查找和替换</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>查找目标</source>
        <translation>查找目标</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>替换为</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>上一个 (Shift+Enter)</source>
        <translation>上一个 (Shift+Enter)</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>区分大小写</translation>
    </message>
</context>
<context>
    <name>StyleDesk</name>
    <message>
        <source>样式编辑器</source>
        <translation>样式编辑器</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>保存 (Ctrl+S)</source>
        <translation>保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>查找 (Ctrl+F)</source>
        <translation>查找 (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>qtgradientviewn</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>渐变</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>确认移除选中渐变?</source>
        <translation>确认移除选中渐变?</translation>
    </message>
</context>
</TS>
