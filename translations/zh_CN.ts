<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation>雕刻机</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>正在查找 %1…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>停止查找</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>查找网络中的雕刻机</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>正在查找雕刻机…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>激光功率</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>%1 处没有雕刻机应答。</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>已连接到 %1。</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>雕刻机已插入</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>雕刻机已通过网络连接，现在也通过 USB 连接。
切换到 USB 连接吗？</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>编辑材料</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>新建材料</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>无法保存该材料。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>厚度（mm）</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>非标准</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>按激光功率：功率 %、速度 mm/min 和次数</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>雕刻</translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation>添加激光功率</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>删除材料</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>删除“%1”吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>盖子已打开</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>盖子已打开。雕刻机将暂停任务，直到盖子关闭。</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>雕刻机错误</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>雕刻机警报</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>回原点失败</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation>点击定位</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>点击画布，将激光头移动到该处</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>关闭激光</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>出光</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明灯</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>角度数据异常：雕刻机被移动或晃动。</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>存储卡上没有 G 代码文件。</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>未检测到气流。</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>检测到火焰。</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>镜片已污染。</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>激光模组温度过高。</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>气压传感器异常。</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>火焰传感器异常。</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>镜片传感器异常。</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>激光模组没有 LD 温度传感器。</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>LD 传感器短路。</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>激光模组 CPU 温度过高。</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>主机 CPU 温度过高。</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>盖子已打开。请先关闭盖子，再开始、走边框或移动激光头。</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>盖子未关闭。</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>气泵闭环异常。</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>激光头触碰到限位。请复位或将激光头移开。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>气压异常。请检查气泵管路。</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>激光模组过热。</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>雕刻机倾斜，已停止。</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>安装的场镜或激光器不正确。</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>请插入雕刻机的 USB 密钥。</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>雕刻机报告错误 %1。</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>回原点失败。请检查激光头是否被阻挡，然后重新回原点。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>未找到雕刻机的端口。请检查连接线。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>雕刻机的端口被其他程序占用或没有权限。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>雕刻机的端口已打开。</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>雕刻机已拔出。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>雕刻机的端口报告错误 %1。</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>雕刻机上报的未切透位置在完成前中断。</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>没有需要补切的位置。</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>雕刻机未提供补切的功率或速度。</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>上报期间雕刻机断开了连接。</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>无法补切：%1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>正在走边框</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>正在雕刻</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>正在更新固件</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>补切</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>走边框已暂停</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>正在对焦</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation>气泵 强 / 弱</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>风扇 高 / 低</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>风扇延时关闭（秒）</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>火焰检测</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Re-cut missed places</source>
        <translation>补切未切透的位置</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>切割任务结束后，雕刻机会上报可能未切透的位置，可对这些位置再次切割</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>正在更新固件。请保持雕刻机连接并开机。</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>固件已更新。</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>固件更新失败。雕刻机保留原有固件。</translation>
    </message>
    <message>
        <source>The firmware update was cancelled.</source>
        <translation>固件更新已取消。</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>有适用于您的雕刻机的新固件（当前 %1）。现在更新吗？</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation>任务未开始</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>没有可雕刻的内容：没有图形位于输出的图层上。</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>没有图形位于工作区域内。</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>有要雕刻的图层缺少功率、速度或次数。</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>无法准备该任务。</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>已有任务正在准备中。</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>雕刻机未接受该任务。</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>没有可走边框的内容</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>请在输出的图层上添加图形，然后再次走边框。</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>走边框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>外轮廓</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>固定矩形</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>宽 × 高（mm）</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>继续走边框</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>超出工作区域</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>设计的部分内容超出工作区域，将被忽略。
仍要雕刻吗？</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Shift：五倍步长；Ctrl：五分之一步长</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>步长（mm）</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>速度（mm/min）</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>移动到原点</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>重置工作坐标系</translation>
    </message>
    <message>
        <source>Z +</source>
        <translation>Z +</translation>
    </message>
    <message>
        <source>Z −</source>
        <translation>Z −</translation>
    </message>
    <message>
        <source>Z home</source>
        <translation>Z 回原点</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Z 轴回原点</translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation>我的材料</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>非标准</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>所有图层</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>新建材料…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>金属与蓝光</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>蓝光（二极管）激光无法在抛光或镜面金属上打标，反射光还可能损坏激光器。请使用涂层或阳极氧化的表面，或先喷涂。</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>根据当前设备自动填写雕刻参数吗？</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>%1功率必须在 0 到 100% 之间。</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>%1速度必须大于 0。</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>%1次数必须是 1 到 100 之间的整数。</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>请为材料命名。</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>请填写以 mm 为单位的厚度，或标记为非标准。</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>请至少为一种激光功率添加参数。</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>每一行都需要填写激光功率，例如 10W。</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>激光功率 %1 有两行。</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>请为 %1 填写切割或雕刻参数。</translation>
    </message>
    <message>
        <source>cutting</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>engraving</source>
        <translation>雕刻</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>补切未切透的位置</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>补切程序已就绪。请保持工件不动，然后开始。</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>雕刻机正在上报可能未切透的位置…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>补切</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
</context>
</TS>
