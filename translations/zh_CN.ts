<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>AF 校准</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>对焦探针已校准。</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>对焦探针校准失败。请检查激光头下方的板材和机盖，然后重试。</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>请在激光头下方放一块平整的板材并关闭机盖，雕刻机随后会校准其对焦探针。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>正在校准对焦探针… 雕刻机会自行完成，无法在此停止；可以关闭此窗口。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>排列(&amp;A)</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>左对齐(&amp;L)</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>水平居中对齐(&amp;H)</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>右对齐(&amp;R)</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>顶端对齐(&amp;T)</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>垂直居中对齐(&amp;V)</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>底端对齐(&amp;B)</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>中心对齐(&amp;C)</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>水平等距分布(&amp;Z)</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>垂直等距分布(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>水平镜像(&amp;M)</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>垂直镜像(&amp;Y)</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>顺时针旋转 90°(&amp;W)</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>逆时针旋转 90°(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>阵列</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>矩形阵列</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>环形阵列</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation>行间距（mm）</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>列间距（mm）</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份数</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>间隔角度</translation>
    </message>
    <message>
        <source>Centre X, Y (mm)</source>
        <translation>中心 X、Y（mm）</translation>
    </message>
</context>
<context>
    <name>AutoFocusButton</name>
    <message>
        <source>Autofocus</source>
        <translation>自动对焦</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>设备已断开连接</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>所装激光模块没有对焦探针位置。</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>雕刻机拒绝了对焦过程中的一条命令。请检查机盖是否已关闭。</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>客户端请求响应超时</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>自动对焦失败：算法异常</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>自动对焦失败：未检测到光斑或对焦平面超出范围</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>自动对焦失败：输入参数异常</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>自动对焦失败：对焦平面超出范围</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>自动对焦成功</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>自动对焦失败</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>激光头正在对焦，请保持机盖关闭。</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>此窗口将在 %1 秒后关闭。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>请先连接摄像头和设备再使用！</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>当前相机标定参数版本过旧，使用时可能产生偏差，请重新标定</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>雕刻机的SN和DN为空，相机标定状态会引发异常！请烧录SN或者DN</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>复制并粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>合并成组</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消组合</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>编辑节点</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>添加到图库</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>提取轮廓</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>图片添加成功</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>无法添加图片：%1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>描摹图片</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>保存到云端</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>云端保存仍在进行中</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>正在准备设计…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>无法写出设计以供上传</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>设计未保存到云端</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>云端名称</translation>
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
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>高阈值</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>忽略噪点</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>平滑度</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>提取轮廓</translation>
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
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>无法复制图片，请重试。</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>图片上传超时，请重试。</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>图片已上传。</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>正在上传…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>选择并变换图形</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>移动视图</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>绘制直线</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>绘制椭圆</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>绘制多边形</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>钢笔</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>逐点绘制路径</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation>放置文字</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>测量距离</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>沿直线分割轮廓</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>多边形边数</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>显示整个工作区域</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>固件烧录</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>图库中的图案</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>智能填充</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>在相机照片中每个相同的工件上放置一份设计副本</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>任务开始 </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>走边框开始 </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>任务暂停</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>任务继续</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>走边框继续</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>任务停止</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>查询路径补切开关状态:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>查询路径补切速度功率:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>任务结束 </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>请输入材料的周长或直径</translation>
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
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>雕刻机以错误 %1 拒绝了任务中的一行：%2
此任务的后续错误将被计数，并在任务结束时告知。</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>雕刻机以错误 %1 拒绝了一条命令：%2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>任务完成，但有错误</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>任务已完成，出现 1 个错误。</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>任务已完成，出现 %1 个错误。</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>雕刻机无响应</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>雕刻机停止响应，已断开连接；正在运行的任务已暂停。请检查数据线和电源，然后重新连接。</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>用时 %1。</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>用时 %1，预计 %2。</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>作业已完成。</translation>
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
        <source>Position (mm)</source>
        <translation>位置 (mm)</translation>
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
    <message>
        <source>Device settings</source>
        <translation>设备设置</translation>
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
    <message>
        <source>estimating…</source>
        <translation>正在估算…</translation>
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
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>工作区域 (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>使用雕刻机的工作区域</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>激光原点</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Laser pointer offset (mm)</source>
        <translation>激光指示偏移 (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>雕刻机</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>固件 %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>AF 校准</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>自动对焦数据修复</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>作业时间估算</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>测试环境</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>预发布环境</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>正式环境</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>正式环境加速代理</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>用户反馈</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>具体描述不能为空</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>标题不能为空</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>建议不能为空</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>请填写</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>问题类型</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>具体描述</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>上传附件</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>提示：如果使用中遇到文件解析错误或软硬件操作问题，请上传 VNX 文件或视频</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation>软件崩溃</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>设备连接失败</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>设备运行异常</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>无法登录</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>摄像头拍照失败</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>找不到需要的功能</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>画布操作不便</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>软件难以上手</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>文件解析失败</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>正在上传</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>已取消提交</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>附件总大小不能超过 50MB</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>准备上传文件：</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>文件打开失败：</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>文件为空：</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>上传失败：</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>文件上传完成：</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>正在提交反馈信息</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>提交成功</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>提交失败：</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>此系统不提供文件选择器。</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>相机标定文件获取失败: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>自动对焦参数未标定: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>没有可烧录的相机标定配置</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>离线定焦配置获取失败: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>相机标定</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>相机参数</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>对焦标定</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>对焦参数</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>激光头校准</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>场镜校准</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>相机对齐</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>曲面校准</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>仅支持网络连接的雕刻机</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>获取设备信息失败：</translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>错误码：%1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>SN 烧录失败，对焦参数未烧录</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>SN 烧录失败，相机参数未烧录</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>烧录失败</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>相机配置文件为空</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>相机标定数据未上传</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>压缩文件创建失败</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>无法读取压缩文件</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>文件上传网络错误：%1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>文件上传失败：%1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>文件已上传，但服务器未返回其地址</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>文件上报网络错误：%1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>文件上报失败：%1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>相机标定配置烧录失败</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>未发现离线定焦配置</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>离线定焦配置校验失败：</translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>离线定焦配置烧录失败</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>获取相机标定配置失败</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>错误码：%1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>获取离线定焦配置失败</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>自动对焦参数校验失败</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>QM44 对焦配置解析失败（非 JSON 对象）</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>QM44 对焦配置未标记更新（updateTime 为空或缺失）</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>离线定焦配置文件为空</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>获取 IoT 配置失败</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>获取后台配置失败</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>IoT 上报失败：</translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>配置上报失败：</translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>IoT 恢复出厂失败：</translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>设备恢复出厂失败</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>YAML 文件格式错误，无法解析所有必需参数</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>参数校验失败：k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>对焦配置文件格式不正确</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>固件烧录</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation>（正在操作）</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>请先连接设备</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1、生产码烧录</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>扫码枪</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN码</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>手动输入或者扫码枪输入</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>已烧录</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>未烧录</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>DN码</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2、设备信息</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>SN烧录</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>设备标定</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>云平台数据同步</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>IoT上报状态：</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上传</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上传</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>配置上报状态：</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>数据上传</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>设备与云端记录将恢复到出厂状态，是否继续？</translation>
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
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>下载的固件在下载后已在本机被更改，因此未发送。雕刻机保留原有固件；下次连接雕刻机时将重新下载固件包。</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>雕刻机正在写入新固件，已无法停止。请保持其开机并连接；可以关闭此窗口，更新会继续进行。</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>固件更新已取消。雕刻机保留原有固件。</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>雕刻机在写入新固件时停止了响应。请将其关机再开机并重新连接；如果无法启动，请通过 USB 更新。</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>固件 %1 已可用于您的雕刻机（当前为 %2）。现在更新吗？</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>无详细信息</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>超时：媒体服务未响应。</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>超时：配置服务未响应。</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>超时：设备管理服务未响应。</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>超时：报警服务未响应。</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>点动未到达目标位置。</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>无法设置相机曝光。</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>未检测到对焦指示光斑。</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>相机无法拍照。</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>离线自动对焦发生未知错误。</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>离线自动对焦：机器防护罩未关闭。</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>已触发硬限位。机器位置可能因突然停止而丢失，强烈建议重新归位。</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>运动过程中被重置。机器位置可能因突然停止而丢失，强烈建议重新归位。</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>未知错误码：%1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>触发了硬限位开关。机器立即停止，位置可能已丢失；请重新回原点。</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>运动目标超出机器行程（软限位）。位置已保留，可以解除警报。</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>控制器在运动中被复位。位置不可信，可能丢步；请重新回原点。</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>探测失败：探测循环开始前探针不在预期状态。</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>探测失败：在设定行程内探针未接触到工件。</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>回原点失败：回原点过程中被复位。</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>回原点失败：回原点过程中安全门被打开。</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>回原点失败：回退后限位开关仍未释放。请检查接线或增大回退距离。</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>回原点失败：在搜索距离内未找到限位开关。请检查接线或最大行程。</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>回原点失败：未找到双电机轴的第二个限位开关。</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>控制器发出警报 %1，含义未知。</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>G 代码字缺少字母。</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>G 代码字的数值缺失或不是有效数字。</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>&apos;$&apos; 系统命令无法识别或不受支持。</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>在需要正值的地方给出了负值。</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>控制器设置中未启用回原点。</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>步进脉冲时间必须大于 3 微秒。</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>读取控制器 EEPROM 失败，其设置已恢复为默认值。</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>此 &apos;$&apos; 命令仅在控制器空闲时可用。</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>控制器处于警报或点动状态时，G 代码被锁定。请先解锁或回原点。</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>软限位需要启用回原点。</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>该行超出控制器可接受的长度，未执行。</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>该设置会使步进速率超出控制器支持的范围。</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>检测到安全门已打开。</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>构建信息或启动行过长，无法保存。</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>点动目标超出机器行程，已忽略此次点动。</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>点动命令缺少 &apos;=&apos;，或包含点动不允许的 G 代码。</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>激光模式需要 PWM 输出。</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>程序段包含不支持或无效的 G 代码命令。</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>程序段包含多个同一模态组的 G 代码命令。</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>未设置进给速度。</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>程序段中的某个 G 代码命令需要整数值。</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>程序段包含多个使用轴字的 G 代码命令。</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>程序段中有重复的 G 代码字。</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>程序段缺少命令所需的轴字。</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>行号无效。</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>G 代码命令缺少所需的数值字。</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>不支持 G59.x 工件坐标系。</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 只能与 G0 和 G1 运动模式一起使用。</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>程序段中有未被任何命令或模态状态使用的轴字。</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>G2 和 G3 圆弧需要至少一个平面内的轴字。</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>运动命令的目标无效。</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>圆弧半径无效。</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>G2 和 G3 圆弧需要至少一个平面内的偏移字。</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>程序段中有未被使用的数值字。</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>G43.1 刀具长度偏移未分配给刀具长度轴。</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>刀具编号超出控制器支持的范围。</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>控制器未给出此编号的含义。</translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>GuideVideoWindow</name>
    <message>
        <source>Beginner&apos;s guide</source>
        <translation>新手指南</translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation>无法下载指南视频。下次启动时将重试。</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>正在检查指南视频...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>正在下载指南视频：%1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>雕刻机没有发送照片。请检查其是否已连接并开机，然后重新拍照。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>无法读取雕刻机的照片。请重新拍照；如果仍然失败，请将雕刻机关机再开机。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>雕刻机的照片未能及时送达。请检查连接，然后重新拍照。</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>任务未能上传：%1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>边框未能上传：%1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>走边框未能开始：%1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>任务进行中与雕刻机的连接已断开，任务已中断。重新开始前请检查雕刻机。</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>任务未能暂停：%1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>任务未能继续：%1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>任务未能停止：%1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>激光未能开启：%1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>激光未能关闭：%1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>走边框未能停止：%1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>图片裁剪</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>无法添加裁剪后的图片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>裁剪比例</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>裁剪尺寸</translation>
    </message>
    <message>
        <source>W</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>比例已解锁</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>解锁比例</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>ImageEditTool</name>
    <message>
        <source>Background removal is already running</source>
        <translation>去除背景正在进行中</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>未加载图片</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>请登录后使用去除背景</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>去除背景失败</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>图库</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>基础图形</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>动物</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation>果蔬</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食物</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>花纹</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>装饰边框</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>图片导入成功</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>图片导入失败</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>已收藏</translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation>最热</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>按名称搜索</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>图库尚未下载。</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>没有匹配的图案。</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>我的图片</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>导入 %1</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>自动对焦标定工具</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>标定参数有误，请重新标定！</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>当前相机类型:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>请输入1~1000</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>点击“设置”按钮关灯、初始化initZ、设置曝光</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>全程补光灯关闭，请保持关盖！</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1、标定</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>厚度:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>生成标定文件</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2、在线对焦</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>在线对焦</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3、Yml补偿</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Yml补偿</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4、注入固件</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>注入固件</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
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
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>完成，有 %n 个错误</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation>绝对坐标</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>作业原点</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>设计中从激光头所在位置开始的点</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>当前位置</translation>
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
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>添加图层</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>上移当前图层</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>下移当前图层</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>删除当前图层及其图形</translation>
    </message>
</context>
<context>
    <name>LayerParametersDialog</name>
    <message>
        <source>in</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>图层 %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>过切</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>切割偏移</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>过扫描</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>填充间距</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>雕刻此图层</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>在画布上显示此图层</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>加工此图层时开启气泵辅助</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>过切、切割偏移、过扫描和填充间距</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Power %</source>
        <translation>功率 %</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>次数</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>网络错误，请稍后再试</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>获取用户信息失败：</translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>请在网页浏览器中完成登录，程序会从那里接手。</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>在网页浏览器中登录您的账号。</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>网页登录</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>注册</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>导入的设计大于工作区域。是否缩小以适应工作区域？</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 已不存在</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>工作区域内没有可加工的图形。</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>超出画布边界的部分将不会加工。是否继续？</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>G 代码仍在生成中，请稍后再试。</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G 代码已保存到 %1</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>无法将 G 代码写入 %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>导出 G 代码(&amp;E)...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>导出 G 代码</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>预览(&amp;P)...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>设置(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>原位粘贴(&amp;L)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>复制副本(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>取消选择(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>新手指南(&amp;G)...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>保存到云端(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>反馈(&amp;F)...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 已发布。要打开下载页面吗？</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>更新日志：</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>当前已是最新版本！</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>检查更新失败：无法连接更新服务。</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>检查更新(&amp;U)...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G 代码已保存到 %1。预计时间：%2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>设计已保存到 %1</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>无法将设计保存到 %1</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1。预计时间：%2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>自动识别材料</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>在工作台上识别到材料“%1”（编码 %2）。是否使用它的参数？</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>用于当前图层</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>用于所有图层</translation>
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
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>无法从云端删除该材料：%1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>云端材料已更新</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>云端拒绝了修改后的材料</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>修改后的材料未能送达云端</translation>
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
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation>材料测试</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>材料测试</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>行数（速度）</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>列数（功率）</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>间距（mm）</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>功率 %：从、到</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>速度（mm/min）：底部、顶部</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>停止后的空闲延时（毫秒）</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>转角偏差（mm）</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>激光模式（1 开，0 关）</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>X 每毫米步数</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Y 每毫米步数</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Z 每毫米步数</translation>
    </message>
    <message>
        <source>X maximum rate (mm/min)</source>
        <translation>X 最大速度（mm/min）</translation>
    </message>
    <message>
        <source>Y maximum rate (mm/min)</source>
        <translation>Y 最大速度（mm/min）</translation>
    </message>
    <message>
        <source>Z maximum rate (mm/min)</source>
        <translation>Z 最大速度（mm/min）</translation>
    </message>
    <message>
        <source>X acceleration (mm/s²)</source>
        <translation>X 加速度（mm/s²）</translation>
    </message>
    <message>
        <source>Y acceleration (mm/s²)</source>
        <translation>Y 加速度（mm/s²）</translation>
    </message>
    <message>
        <source>Z acceleration (mm/s²)</source>
        <translation>Z 加速度（mm/s²）</translation>
    </message>
    <message>
        <source>read from the engraver</source>
        <translation>从雕刻机读取</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>在此修改</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>机型的默认值</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>从我的图片中删除“%1”吗？</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>无法删除图片：%1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>图片导入成功</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>图片导入失败</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>你还没有自己的图片。</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>登录后即可查看自己的图片。</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>距离（mm）</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>拐角</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>直角</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation>图片为 %1 × %2 像素，超出雕刻机可雕刻的范围：可导入的图片最多 %3 百万像素，每边最多 %4 像素</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 大于 %2 MiB</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>灰泥</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>锐化强度</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>分辨率 (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>填充间距 (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>过扫描</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>最小功率 (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>白色部分的雕刻功率；仅用于灰度模式</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>显示图片设置</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>收起图片设置</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>图片边缘锐化的强度；0 表示不锐化</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>空移路径</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>时间：%1</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>正在估算…</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 英寸</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Cutting: %1, %2</source>
        <translation>加工：%1，%2</translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation>空移：%1，%2</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>图层 %1：%2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>导出 G 代码</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>G 代码文件（.gcode）</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>SVG、DXF 或图片文件</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>工程文件（.vnx）</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>G 代码文件 (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG、DXF 和图片 (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>工程文件 (*.vnx)</translation>
    </message>
</context>
<context>
    <name>PropertyBar</name>
    <message>
        <source>in</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Those text settings are out of range</source>
        <translation>文字设置超出范围</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>长度单位</translation>
    </message>
    <message>
        <source>W</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>圆角半径（毫米）</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>字间距</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行间距</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>智能抠图</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>图片裁剪</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>自动对焦失败，错误码 %1，</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>请输入 1~1000</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>设置曝光成功</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>设置曝光失败：%1（代码：%2）</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>关灯成功</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>关灯失败：%1（代码：%2）</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>拍照成功</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>拍照失败：%1（代码：%2）</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>标定成功</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>未检测到光斑</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>读取配置文件错误</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>去畸变错误</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部错误</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>请先完成所有厚度的标定</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>标定文件已生成</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>拟合误差过大</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>读取配置参数错误</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>标定失败（代码：%1）</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>上传成功</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>请通过机器屏幕的 Z 轴移动，配合多级定焦条，来调整定焦效果！</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>获取对焦后的 Z 轴值失败！</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>YML 补偿成功</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>YML 补偿失败（代码：%1）</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>请先在线对焦</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>无效的标定序号</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>非法输入</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>当前没有设备</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>设备连接未初始化</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>无法读取照片</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>不能保存图片%1</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>标定文件 offlineAutoFocus.yml 不存在</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>标定文件 offlineAutoFocus.yml 打开失败</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>对焦任务正在执行中，请稍候...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>读取当前 Z 轴失败！</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>激光头校准第 %1 步成功</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>激光头校准第 %1 步失败，错误码为 %2，错误信息为 %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>自动对焦校准成功！</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>自动对焦校准失败！</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>自动对焦成功！</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>自动对焦失败！</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>QM44标定</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>请选择要进行的标定项目</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>开始校准...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>操作中...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>校准中...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>对焦中...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>自动对焦校准</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>实时进展</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>任务结束 </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>任务出错！！！ </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>开启路径补切</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>关闭路径补切</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>补切结束 </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>雕刻机未上报其位置</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>雕刻机上报的位置无法读取</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>此雕刻机无法移动 A 轴</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>雕刻机未接受该移动</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>雕刻机未能回原点</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>雕刻机没有应答</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>雕刻机拒绝了该操作（错误 %1，结果 %2）</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>任务未能开始：%1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>任务结束，出现 1 个错误 </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>任务结束，出现 %1 个错误 </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>雕刻机无响应。</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>用时 %1</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>用时 %1，预计 %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>加载失败：</translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>视频解码器打开失败</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>音频解码器打开失败</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>音频重采样初始化失败</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存的更改</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>设计有未保存的更改。是否先保存？</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation>网格间距（mm）</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>点击容差（像素）</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>方向键步长（mm）</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>仅方向键</translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation>按住 Ctrl</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>按住 Shift</translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation>路径规划</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>由近及远</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>由内到外</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>按图层</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>仅雕刻选中的图形</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>启用后，将只加工选中的图形</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>连续使用同一绘图工具</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>保存程序日志</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>发送崩溃报告</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>图形(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>组合(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>取消组合(&amp;U)</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>合并(&amp;N)</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>减去顶层(&amp;T)</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>减去底层(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation>相交(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>排除(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation>闭合开放轮廓(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>拆分为线段(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>编辑节点(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>偏移(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>阵列(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>材料测试(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>智能抠图</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>无法添加抠出的图片</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>无法去除背景：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>魔棒</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>去除</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>橡皮擦大小</translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation>颜色容差</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>AI 自动抠图</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>登录后即可去除背景</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>原图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>请先连接摄像头</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>请先选择模板！</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>所选区域超出范围！</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>所选区域未包含完整的填充图形！</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>请先拍照！</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>填充服务未找到与样本相同的工件。请检查网络连接和框选的样本后重试。</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>匹配结果错误。请确保光线充足，并保持不同物体之间的距离！</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>模板中未找到物体，请检查选择位置！</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>匹配失败，请检查背景颜色是否过于相近！</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>智能填充</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation>我已添加图形，直接选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>云端模型</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>智能填充进行中，请稍候...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>第 1 步：把工件放到工作台上并拍照</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>第 2 步：把图案放到照片中的一个工件上</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>第 3 步：选择样本材料并填充</translation>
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
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>图片描摹</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>忽略噪点</translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>文件上传失败: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>仅支持网络连接的雕刻机</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>获取设备信息失败：%1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>获取设备信息失败，错误码：%1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>设备地址为空</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>相机配置文件下载失败</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>相机配置文件为空</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>相机标定数据未上传</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>创建 ZIP 文件失败</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>无法读取 ZIP 文件</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>上传响应 JSON 格式错误</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>上传响应格式错误</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>上传响应中缺少地址</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>文件上报网络错误：%1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>文件上报失败：%1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>对焦配置文件下载失败</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>对焦配置文件为空</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>下载焦点文件失败</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>报告焦点文件失败</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>自动对焦数据修复</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>请输入正确的厚度。</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>雕刻机须处于就绪状态且盖子已关闭。</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>标定参数有误，请重新标定</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>在线对焦失败</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>在线对焦</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>距离补偿</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>更新参数</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>依次将各厚度的板材放在激光头下方并进行标定。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation>在雕刻机屏幕上移动 Z 轴，直到对焦条雕刻最清晰，然后应用补偿。</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>将修正后的参数发送到雕刻机。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation>自动对焦失败，错误码为</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>请输入 1 到 1000 之间的曝光值。</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>当前环境光过强。</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>灯条关闭失败。</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>标定成功</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>未检测到光斑</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>自动对焦数据读取错误</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>图像校正错误</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>视觉计算错误</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>自动对焦标定参数错误</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>请先标定所有厚度。</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>标定文件生成成功。</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>标定高度误差过大。</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>标定失败</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>上传成功</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>请结合多级对焦条，在机器屏幕上沿 Z 轴移动以调整对焦效果！</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>对焦后获取 Z 轴数值失败！</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>距离补偿成功，请点击“下一步”</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>距离补偿失败（错误码：%1）</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>请先进行在线对焦。</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>雕刻机自身的服务未及时响应。请关机再开机后重试。</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>激光头未到达其位置。请检查是否有物体阻挡。</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>无法设置相机曝光。</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>未检测到对焦光斑。请检查木板是否位于激光头下方且盖子已关闭。</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>相机未拍摄照片。</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>盖子已打开。请关闭后重试。</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>触发了限位开关；激光头位置可能已丢失。请让雕刻机回原点。</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>雕刻机在运动中被复位；激光头位置可能已丢失。请让雕刻机回原点。</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>未知错误（%1）。</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>雕刻机的相机未能拍照。请检查雕刻机是否已连接，然后重试。</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>此木板不属于本次校准。</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>请输入木板厚度（毫米）。</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>请先通过网络连接雕刻机。</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>雕刻机的连接尚未就绪。请稍候再试。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>无法读取雕刻机的照片。请检查相机是否被遮挡，然后重试。</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>无法在此电脑上保存照片（%1）。请检查磁盘剩余空间。</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>此电脑上缺少对焦数据。请重新开始修复。</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>无法读取此电脑上的对焦数据。请重新开始修复。</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>仍在对焦，请稍候。</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>无法读取雕刻机的 Z 轴位置。请重试。</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>无法保存 %1</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>SVG 生成器</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>无法导入 %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>名称不能包含 / 或 ..</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>同名文件已存在</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Vektan 异常</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>无法加载用户界面。请重新安装程序。</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>椴木板</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>删除成功</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>图形的颜色多于导入可创建的图层：其中 %1 种颜色已归入最接近颜色的图层</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>找不到 %1</translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation>工作台上的码不是材料码。</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>没有与编码 %1 对应的材料。</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>材料服务对编码 %1 的回复无法读取。</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>材料服务未能及时回复编码 %1。</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>无法获取编码 %1 的材料：%2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>最多只能保存五个底板</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>请输入底板名称</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>该底板已存在</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>参数导入失败，请检查文件格式</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>标定参数已导入</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>标定参数已导出</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>底板</translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation>底板…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>材料厚度范围（mm）</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>厚度范围重叠，请重新输入。</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已标定</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未标定</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>已通过</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>未通过</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>写入雕刻机</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>从雕刻机读取</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>底板</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation>新底板名称</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>该记录尚未标定：请先完成镜头标定和对位标定。</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>相机标定 (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>写入完成：%1 套</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>注入固件失败，请检查校准参数是否为通过状态</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>注入固件失败，请检查雕刻机是否已连接</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>从雕刻机读取标定失败</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>已从雕刻机读取标定</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>摄像头标定（固件）</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>摄像头标定</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>请先连接摄像头</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>在照片 %1 中未找到标定卡</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>镜头标定完成</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>镜头标定失败</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>写入雕刻机</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>获取图像</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>标定写入雕刻机失败</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>从雕刻机读回标定失败</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>标定已保存到雕刻机</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>请先连接摄像头和设备再使用！</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>坐标未按顺序点击，请重置坐标后重新点击</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>无法计算对位，请重新拍照</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>相机标定完成</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. 镜头</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. 对位</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>下载标定卡</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>先雕刻标定图案并拍照，然后按顺序双击四个标记：1 左上、2 右上、3 右下、4 左下。右键单击可撤销最后一个标记。</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>雕刻图案</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>对位高度（mm）</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>标记：%1/4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>摄像头连接失败：请选择摄像头</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>摄像头加载失败，可能是权限不足。请检查本程序是否有权使用摄像头，以及是否有其他程序正在占用。</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>请先连接摄像头</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>请先连接摄像头和设备再使用！</translation>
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
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已标定</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未标定</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>摄像头标定</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Failed to obtain the photo, please refer to the camera calibration guide and recalibrate!</source>
        <translation>获取照片失败，请参考相机标定指南重新标定！</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>相机设置</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>正在上传云文件...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>工程文件和 G 代码的总大小超出限制（50 MB）。当前总计：%1，工程：%2，G 代码：%3。</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>工程文件不存在或大小为 0。</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>网络请求失败</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>文件名已存在，请更改文件名</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>云文件上传失败。</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>已保存到云端</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>文件不存在：</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>用户未登录</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>无法打开要上传的文件</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>网络错误：</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>服务器的回复无法读取</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>文件上传失败：</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>文件已上传，但服务器未返回其地址</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>文件上传成功</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>当前没有设计，无法生成缩略图</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>生成缩略图失败</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>无法创建缩略图临时文件</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>无法打开缩略图文件：</translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>缩略图上传网络错误：</translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>缩略图上传成功，地址：</translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>缩略图上传失败：</translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>G 代码上传失败：没有设计</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>G 代码生成启动失败</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>G 代码生成失败：生成的 G 代码为空</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>G 代码上传失败：无法创建临时 G 代码文件</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>G 代码上传失败：用户未登录</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>G 代码上传失败：无法打开 G 代码文件</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>G 代码上传网络错误：</translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>G 代码上传成功</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>G 代码上传失败：</translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>保存到云端时网络错误：</translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>无法读取云端对保存的回复：</translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>保存到云端失败：</translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>记录最近文件时网络错误：</translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>无法读取云端对最近文件的回复：</translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>记录最近文件失败：</translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>最近文件已记录，文件 ID：</translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>保存到云端失败：缺少文件地址</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>未登录：无法将设计保存到云端</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>未登录：无法记录最近文件</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>尖角</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation>线条雕刻</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>用户未登录</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>获取用户信息网络错误：%1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>用户信息解析错误：%1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>获取用户信息失败：%1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>用户未登录</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>网络错误，请稍后再试</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>响应数据解析失败</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>收藏失败</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>用户未登录，请先登录后再试</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>文件处理失败</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>材料图片上传云端失败</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>获取失败</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>用户信息不完整</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>无法创建用户目录</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>部分图片下载失败</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>无法保存图片数据</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>服务器的回复无法读取</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>文件上传失败：%1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>文件已上传，但服务器未返回其地址</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>图像注册响应解析失败</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>图像注册失败：%1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>文件不存在：%1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>网络请求失败：%1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>正在删除，请稍候</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>删除成功</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>保存成功，但列表刷新失败</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>图像 ID 无效</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>无法创建本地文件</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>图像保存失败</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>图像导入失败</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation>最大化或还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>适应窗口</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>上次的文件未保存。要恢复吗？</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>图片添加成功</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>正在下载文件…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
