<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>AF 校準</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>對焦探針已校準。</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>對焦探針校準失敗。請檢查雷射頭下方的板材和機蓋，然後重試。</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>請在雷射頭下方放一塊平整的板材並關閉機蓋，雕刻機隨後會校準其對焦探針。</translation>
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
        <translation>重試</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>正在校準對焦探針… 雕刻機會自行完成，無法在此停止；可以關閉此視窗。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>左對齊(&amp;L)</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>水平居中對齊(&amp;H)</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>右對齊(&amp;R)</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>頂端對齊(&amp;T)</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>垂直居中對齊(&amp;V)</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>底端對齊(&amp;B)</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>中心對齊(&amp;C)</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>水平等距分佈(&amp;Z)</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>垂直等距分佈(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>水平鏡像(&amp;M)</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>垂直鏡像(&amp;Y)</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>順時針旋轉 90°(&amp;W)</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>逆時針旋轉 90°(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>陣列</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>矩形陣列</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>環形陣列</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行數</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列數</translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation>行間距（mm）</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>列間距（mm）</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>份數</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>間隔角度</translation>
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
        <translation>自動對焦</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>裝置已中斷連線</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>所裝雷射模組沒有對焦探針位置。</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>雕刻機拒絕了對焦過程中的一條命令。請檢查機蓋是否已關閉。</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>用戶端請求回應逾時</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>自動對焦失敗：演算法異常</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>自動對焦失敗：未偵測到光斑或對焦平面超出範圍</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>自動對焦失敗：輸入參數異常</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>自動對焦失敗：對焦平面超出範圍</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>自動對焦成功</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>自動對焦失敗</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>雷射頭正在對焦，請保持機蓋關閉。</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>此視窗將在 %1 秒後關閉。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>請先連線攝影機和裝置再使用！</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>目前相機校正參數版本過舊，使用時可能產生偏差，請重新校正</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>雕刻機的SN和DN為空，相機校正狀態會引發異常！請燒錄SN或DN</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>複製並貼上</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>合併成群組</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>取消組合</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>編輯節點</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>加入圖庫</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>擷取輪廓</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>圖片新增成功</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>無法新增圖片：%1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>描摹圖片</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>儲存到雲端</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>雲端儲存仍在進行中</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>正在準備設計…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>無法寫出設計以供上傳</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>設計未儲存到雲端</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>雲端名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>雕刻機</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>正在搜尋 %1…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在連線 %1…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>停止搜尋</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>搜尋網路中的雕刻機</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>正在搜尋雕刻機…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>雷射功率</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>%1 處沒有雕刻機應答。</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>已連線到 %1。</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>雕刻機已插入</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>雕刻機已透過網路連線，現在也透過 USB 連線。
切換到 USB 連線嗎？</translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>高臨界值</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>忽略雜訊</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>平滑度</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>提取輪廓</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>編輯材料</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>新增材料</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>無法儲存該材料。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>厚度（mm）</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>非標準</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>按雷射功率：功率 %、速度 mm/min 和次數</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>雷射</translation>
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
        <translation>新增雷射功率</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>刪除材料</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>刪除「%1」嗎？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>無法複製圖片，請重試。</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>圖片上傳逾時，請重試。</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>圖片已上傳。</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>正在上傳…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>選擇並變換圖形</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖曳</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>移動檢視</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>繪製直線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>繪製矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>繪製橢圓</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多邊形</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>繪製多邊形</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>鋼筆</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>逐點繪製路徑</translation>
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
        <translation>測量</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>測量距離</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>沿直線分割輪廓</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>多邊形邊數</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>適應視窗</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>顯示整個工作區域</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>韌體燒錄</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>圖庫</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>圖庫中的圖案</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>智慧填充</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>在相機照片中每個相同的工件上放置一份設計副本</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>任務開始 </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>走邊框開始 </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>任務暫停</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>任務繼續</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>走邊框繼續</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>任務停止</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>回原點</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>查詢路徑補切開關狀態:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>查詢路徑補切速度功率:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>任務結束 </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>請輸入材料的周長或直徑</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>蓋子已開啟</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>蓋子已開啟。雕刻機將暫停任務，直到蓋子關閉。</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>雕刻機錯誤</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>雕刻機警報</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>回原點失敗</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>連線錯誤</translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>雕刻機以錯誤 %1 拒絕了任務中的一行：%2
此任務的後續錯誤將被計數，並在任務結束時告知。</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>雕刻機以錯誤 %1 拒絕了一條命令：%2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>任務完成，但有錯誤</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>任務已完成，出現 1 個錯誤。</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>任務已完成，出現 %1 個錯誤。</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>雕刻機無回應</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>雕刻機停止回應，已中斷連線；正在執行的工作已暫停。請檢查傳輸線與電源，然後重新連線。</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>用時 %1。</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>用時 %1，預計 %2。</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>作業已完成。</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>位置 (mm)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation>點選定位</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>點選畫布，將雷射頭移動到該處</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>關閉雷射</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>出光</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>照明燈</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>裝置設定</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>角度資料異常：雕刻機被移動或晃動。</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>記憶卡上沒有 G 代碼檔案。</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>未偵測到氣流。</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>偵測到火焰。</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>鏡片已汙染。</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>雷射模組溫度過高。</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>氣壓感測器異常。</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>火焰感測器異常。</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>鏡片感測器異常。</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>雷射模組沒有 LD 溫度感測器。</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>LD 感測器短路。</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>雷射模組 CPU 溫度過高。</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>主機 CPU 溫度過高。</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>蓋子已開啟。請先關閉蓋子，再開始、走邊框或移動雷射頭。</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>蓋子未關閉。</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>氣泵閉環異常。</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>雷射頭觸碰到限位。請重設或將雷射頭移開。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知錯誤。</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>氣壓異常。請檢查氣泵管路。</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>雷射模組過熱。</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>雕刻機傾斜，已停止。</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>安裝的場鏡或雷射器不正確。</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>請插入雕刻機的 USB 金鑰。</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>雕刻機報告錯誤 %1。</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>回原點失敗。請檢查雷射頭是否被阻擋，然後重新回原點。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>未找到雕刻機的連接埠。請檢查傳輸線。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>雕刻機的連接埠被其他程式佔用或沒有權限。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>雕刻機的連接埠已開啟。</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>雕刻機已拔出。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>雕刻機的連接埠報告錯誤 %1。</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>雕刻機上報的未切透位置在完成前中斷。</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>沒有需要補切的位置。</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>雕刻機未提供補切的功率或速度。</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>上報期間雕刻機中斷了連線。</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>無法補切：%1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>正在走邊框</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>正在雕刻</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>正在更新韌體</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>補切</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>走邊框已暫停</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>正在對焦</translation>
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
        <translation>氣泵 強 / 弱</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>風扇 高 / 低</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>風扇延時關閉（秒）</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>火焰偵測</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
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
        <translation>補切未切透的位置</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>切割任務結束後，雕刻機會上報可能未切透的位置，可對這些位置再次切割</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>機型</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>工作區域 (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>使用雕刻機的工作區域</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>雷射原點</translation>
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
        <translation>雷射指示偏移 (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>雕刻機</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>韌體 %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>AF 校準</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>自動對焦資料修復</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>作業時間估算</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>測試環境</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>預發布環境</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>正式環境</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>正式環境加速代理</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>使用者回饋</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>信箱不能為空</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>具體描述不能為空</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>標題不能為空</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>建議不能為空</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機型</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>信箱</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>請填寫</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>問題類型</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>具體描述</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>上傳附件</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>提示：如果使用中遇到檔案解析錯誤或軟硬體操作問題，請上傳 VNX 檔案或影片</translation>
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
        <translation>軟體當機</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>裝置連線失敗</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>裝置運作異常</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>無法登入</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>攝影機拍照失敗</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>找不到需要的功能</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>畫布操作不便</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>軟體難以上手</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>檔案解析失敗</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>正在上傳</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>已取消提交</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>附件總大小不能超過 50MB</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>準備上傳檔案：</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>檔案開啟失敗：</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>檔案為空：</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>上傳失敗：</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>檔案上傳完成：</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>正在提交意見回饋</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>提交成功</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>提交失敗：</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>此系統不提供檔案選擇器。</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>相機校正檔案取得失敗: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>自動對焦參數未校正: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>沒有可燒錄的相機校正設定</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>離線定焦設定取得失敗: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>相機校正</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>相機參數</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>對焦校正</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>對焦參數</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>雷射頭校正</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>場鏡校正</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>相機對齊</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>曲面校正</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>僅支援網路連線的雕刻機</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>取得裝置資訊失敗：</translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>錯誤碼：%1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>SN 燒錄失敗，對焦參數未燒錄</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>SN 燒錄失敗，相機參數未燒錄</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>燒錄失敗</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>相機設定檔為空</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>相機校正資料未上傳</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>壓縮檔建立失敗</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>無法讀取壓縮檔</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>檔案上傳網路錯誤：%1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>檔案上傳失敗：%1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>檔案已上傳，但伺服器未傳回其位址</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>檔案回報網路錯誤：%1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>檔案回報失敗：%1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>相機校正設定燒錄失敗</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>未發現離線定焦設定</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>離線定焦設定校驗失敗：</translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>離線定焦設定燒錄失敗</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>取得相機校正設定失敗</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>錯誤碼：%1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>取得離線定焦設定失敗</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>自動對焦參數校驗失敗</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>QM44 對焦設定解析失敗（非 JSON 物件）</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>QM44 對焦設定未標記更新（updateTime 為空或缺失）</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>離線定焦設定檔為空</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>取得 IoT 設定失敗</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>取得後台設定失敗</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>IoT 回報失敗：</translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>設定回報失敗：</translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>IoT 恢復原廠失敗：</translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>裝置恢復原廠失敗</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>YAML 檔案格式錯誤，無法解析所有必要參數</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>參數校驗失敗：k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>對焦設定檔格式不正確</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>韌體燒錄</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation>（正在操作）</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>請先連線裝置</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1、生產碼燒錄</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>掃描槍</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN碼</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>手動輸入或者掃描槍輸入</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>已燒錄</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>未燒錄</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>DN碼</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2、裝置資訊</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>SN燒錄</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>裝置校正</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>雲端平台資料同步</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>IoT上報狀態：</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>已上傳</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未上傳</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>設定上報狀態：</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢復出廠</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>資料上傳</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>裝置與雲端記錄將恢復到出廠狀態，是否繼續？</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>正在更新韌體。請保持雕刻機連線並開機。</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>韌體已更新。</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>韌體更新失敗。雕刻機保留原有韌體。</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>有適用於您的雕刻機的新韌體（目前 %1）。現在更新嗎？</translation>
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
        <translation>稍後</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>下載的韌體在下載後已在本機被更改，因此未傳送。雕刻機保留原有韌體；下次連線雕刻機時將重新下載韌體套件。</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>雕刻機正在寫入新韌體，已無法停止。請保持其開機並連線；可以關閉此視窗，更新會繼續進行。</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>韌體更新已取消。雕刻機保留原有韌體。</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>雕刻機在寫入新韌體時停止了回應。請將其關機再開機並重新連線；如果無法啟動，請透過 USB 更新。</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>韌體 %1 已可用於您的雕刻機（目前為 %2）。現在更新嗎？</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>無詳細資訊</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>逾時：媒體服務未回應。</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>逾時：設定服務未回應。</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>逾時：裝置管理服務未回應。</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>逾時：警報服務未回應。</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>寸動未到達目標位置。</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>無法設定相機曝光。</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>未偵測到對焦指示光斑。</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>相機無法拍照。</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>離線自動對焦發生未知錯誤。</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>離線自動對焦：機器防護罩未關閉。</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>已觸發硬限位。機器位置可能因突然停止而遺失，強烈建議重新歸位。</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>運動過程中被重置。機器位置可能因突然停止而遺失，強烈建議重新歸位。</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>未知錯誤碼：%1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>觸發了硬限位開關。機器立即停止，位置可能已遺失；請重新回原點。</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>運動目標超出機器行程（軟限位）。位置已保留，可以解除警報。</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>控制器在運動中被重設。位置不可信，可能失步；請重新回原點。</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>探測失敗：探測循環開始前探針不在預期狀態。</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>探測失敗：在設定行程內探針未接觸到工件。</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>回原點失敗：回原點過程中被重設。</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>回原點失敗：回原點過程中安全門被開啟。</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>回原點失敗：回退後限位開關仍未釋放。請檢查接線或增大回退距離。</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>回原點失敗：在搜尋距離內未找到限位開關。請檢查接線或最大行程。</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>回原點失敗：未找到雙馬達軸的第二個限位開關。</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>控制器發出警報 %1，含義未知。</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>G 代碼字缺少字母。</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>G 代碼字的數值缺少或不是有效數字。</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>&apos;$&apos; 系統命令無法識別或不受支援。</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>在需要正值的地方給出了負值。</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>控制器設定中未啟用回原點。</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>步進脈衝時間必須大於 3 微秒。</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>讀取控制器 EEPROM 失敗，其設定已恢復為預設值。</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>此 &apos;$&apos; 命令僅在控制器閒置時可用。</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>控制器處於警報或寸動狀態時，G 代碼被鎖定。請先解鎖或回原點。</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>軟限位需要啟用回原點。</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>該行超出控制器可接受的長度，未執行。</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>該設定會使步進速率超出控制器支援的範圍。</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>偵測到安全門已開啟。</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>建置資訊或啟動行過長，無法儲存。</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>寸動目標超出機器行程，已忽略此次寸動。</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>寸動命令缺少 &apos;=&apos;，或包含寸動不允許的 G 代碼。</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>雷射模式需要 PWM 輸出。</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>單節包含不支援或無效的 G 代碼命令。</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>單節包含多個同一模態群組的 G 代碼命令。</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>未設定進給速度。</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>單節中的某個 G 代碼命令需要整數值。</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>單節包含多個使用軸字的 G 代碼命令。</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>單節中有重複的 G 代碼字。</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>單節缺少命令所需的軸字。</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>行號無效。</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>G 代碼命令缺少所需的數值字。</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>不支援 G59.x 工件座標系。</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 只能與 G0 和 G1 運動模式一起使用。</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>單節中有未被任何命令或模態狀態使用的軸字。</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>G2 和 G3 圓弧需要至少一個平面內的軸字。</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>運動命令的目標無效。</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>圓弧半徑無效。</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>G2 和 G3 圓弧需要至少一個平面內的偏移字。</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>單節中有未被使用的數值字。</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>G43.1 刀具長度偏移未指定給刀具長度軸。</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>刀具編號超出控制器支援的範圍。</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>控制器未提供此編號的含義。</translation>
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
        <translation>暫停</translation>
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
        <translation>無法下載指南影片。下次啟動時將重試。</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>正在檢查指南影片...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>正在下載指南影片：%1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>雕刻機沒有傳送照片。請檢查其是否已連線並開機，然後重新拍照。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>無法讀取雕刻機的照片。請重新拍照；如果仍然失敗，請將雕刻機關機再開機。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>雕刻機的照片未能及時送達。請檢查連線，然後重新拍照。</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>任務未能上傳：%1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>邊框未能上傳：%1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>走邊框未能開始：%1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>任務進行中與雕刻機的連線已斷開，任務已中斷。重新開始前請檢查雕刻機。</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>任務未能暫停：%1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>任務未能繼續：%1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>任務未能停止：%1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>雷射未能開啟：%1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>雷射未能關閉：%1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>走邊框未能停止：%1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>圖片裁切</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>無法新增裁切後的圖片</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>裁切比例</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>裁切尺寸</translation>
    </message>
    <message>
        <source>W</source>
        <translation>寬</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>比例已解鎖</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>解鎖比例</translation>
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
        <translation>去除背景正在進行中</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>未載入圖片</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>請登入後使用去除背景</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>去除背景失敗</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>圖庫</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>基本圖形</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>動物</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>植物</translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation>蔬果</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食物</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>花紋</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>裝飾邊框</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>圖片匯入成功</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>圖片匯入失敗</translation>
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
        <translation>最熱門</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>依名稱搜尋</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>圖庫尚未下載。</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>沒有符合的圖案。</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>我的圖片</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>匯入 %1</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>自動對焦校正工具</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>校正參數有誤，請重新校正！</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>目前相機類型:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>請輸入1~1000</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>點選「設定」按鈕關燈、初始化initZ、設定曝光</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>全程補光燈關閉，請保持關蓋！</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1、校正</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>厚度:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>產生校正檔案</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2、線上對焦</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>線上對焦</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3、Yml補償</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Yml補償</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4、注入韌體</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>注入韌體</translation>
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
        <translation>任務未開始</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>沒有可雕刻的內容：沒有圖形位於輸出的圖層上。</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>沒有圖形位於工作區域內。</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>有要雕刻的圖層缺少功率、速度或次數。</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>無法準備該任務。</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>已有任務正在準備中。</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>雕刻機未接受該任務。</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>沒有可走邊框的內容</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>請在輸出的圖層上新增圖形，然後再次走邊框。</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>走邊框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>外輪廓</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>固定矩形</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>寬 × 高（mm）</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>繼續走邊框</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>任務</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>超出工作區域</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>設計的部分內容超出工作區域，將被忽略。
仍要雕刻嗎？</translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>完成，有 %n 個錯誤</numerusform>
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
        <translation>絕對座標</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>作業原點</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>設計中從雷射頭所在位置開始的點</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>目前位置</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Shift：五倍步長；Ctrl：五分之一步長</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>步長（mm）</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>速度（mm/min）</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>移動到原點</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>回原點</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>重置工作座標系</translation>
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
        <translation>Z 回原點</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Z 軸回原點</translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>新增圖層</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>上移目前圖層</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>下移目前圖層</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>刪除目前圖層及其圖形</translation>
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
        <translation>圖層 %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>過切</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>切割偏移</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>過掃描</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>填充間距</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>線條</translation>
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
        <translation>圖片</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>雕刻此圖層</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>在畫布上顯示此圖層</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>加工此圖層時開啟氣泵輔助</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>過切、切割偏移、過掃描和填充間距</translation>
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
        <translation>次數</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>網路錯誤，請稍後再試</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>取得使用者資訊失敗：</translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>請在網頁瀏覽器中完成登入，程式會從那裡接手。</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>在網頁瀏覽器中登入您的帳號。</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>網頁登入</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>註冊</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>匯入的設計大於工作區域。是否縮小以適應工作區域？</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 已不存在</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>工作區域內沒有可加工的圖形。</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>超出畫布邊界的部分將不會加工。是否繼續？</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>G 代碼仍在產生中，請稍後再試。</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G 代碼已儲存到 %1</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>無法將 G 代碼寫入 %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新增(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開啟(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近開啟(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清除清單(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存新檔(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>匯出 G 代碼(&amp;E)...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>匯出 G 代碼</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>預覽(&amp;P)...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>設定(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>原位貼上(&amp;L)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>複製副本(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>取消選擇(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>新手指南(&amp;G)...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>儲存到雲端(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>回饋(&amp;F)...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 已發佈。要開啟下載頁面嗎？</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>更新日誌：</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>目前已是最新版本！</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>檢查更新失敗：無法連線更新服務。</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>檢查更新(&amp;U)...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G 代碼已儲存到 %1。預計時間：%2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>設計已儲存到 %1</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>無法將設計儲存到 %1</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1。預計時間：%2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>自動識別材料</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>在工作台上識別到材料「%1」（編碼 %2）。是否使用它的參數？</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>用於目前圖層</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>用於所有圖層</translation>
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
        <translation>非標準</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>所有圖層</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>新增材料…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編輯…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>金屬與藍光</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>藍光（二極體）雷射無法在拋光或鏡面金屬上打標，反射光還可能損壞雷射器。請使用塗層或陽極氧化的表面，或先噴塗。</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>根據目前裝置自動填寫雕刻參數嗎？</translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>無法從雲端刪除該材料：%1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>雲端材料已更新</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>雲端拒絕了修改後的材料</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>修改後的材料未能送達雲端</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>%1功率必須在 0 到 100% 之間。</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>%1速度必須大於 0。</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>%1次數必須是 1 到 100 之間的整數。</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>請為材料命名。</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>請填寫以 mm 為單位的厚度，或標記為非標準。</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>請至少為一種雷射功率新增參數。</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>每一行都需要填寫雷射功率，例如 10W。</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>雷射功率 %1 有兩行。</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>請為 %1 填寫切割或雕刻參數。</translation>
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
        <translation>線條</translation>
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
        <translation>材料測試</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>材料測試</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>行數（速度）</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>列數（功率）</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>間距（mm）</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>功率 %：從、到</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>速度（mm/min）：底部、頂部</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>停止後的閒置延時（毫秒）</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>轉角偏差（mm）</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>雷射模式（1 開，0 關）</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>X 每毫米步數</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Y 每毫米步數</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Z 每毫米步數</translation>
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
        <translation>從雕刻機讀取</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>在此修改</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>機型的預設值</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>刪除圖片</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>從我的圖片中刪除「%1」嗎？</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>無法刪除圖片：%1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>圖片匯入成功</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>圖片匯入失敗</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>你還沒有自己的圖片。</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>登入後即可檢視自己的圖片。</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>刪除 %1</translation>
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
        <translation>距離（mm）</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>拐角</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>圓角</translation>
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
        <translation>圖片為 %1 × %2 像素，超出雕刻機可雕刻的範圍：可匯入的圖片最多 %3 百萬像素，每邊最多 %4 像素</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 大於 %2 MiB</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>原圖</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖動</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>灰泥</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽瑪</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>銳化強度</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>解析度 (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>填充間距 (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>過掃描</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>最小功率 (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>白色部分的雕刻功率；僅用於灰階模式</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>顯示圖片設定</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>收起圖片設定</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>圖片邊緣銳化的強度；0 表示不銳化</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>空移路徑</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>時間：%1</translation>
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
        <translation>圖層 %1：%2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>匯出 G 代碼</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>G 代碼檔案（.gcode）</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>SVG、DXF 或圖片檔案</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>專案檔案（.vnx）</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>瀏覽…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>G 代碼檔案 (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG、DXF 和圖片 (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>專案檔案 (*.vnx)</translation>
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
        <translation>文字設定超出範圍</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>長度單位</translation>
    </message>
    <message>
        <source>W</source>
        <translation>寬</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>保持寬高比</translation>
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
        <translation>圓角</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>圓角半徑（毫米）</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>圖層</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>字間距</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行間距</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>智慧去背</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>圖片裁切</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>自動對焦失敗，錯誤碼 %1，</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>請輸入 1~1000</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>設定曝光成功</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>設定曝光失敗：%1（代碼：%2）</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>關燈成功</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>關燈失敗：%1（代碼：%2）</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>拍照成功</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>拍照失敗：%1（代碼：%2）</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>未偵測到光斑</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>讀取設定檔錯誤</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>去畸變錯誤</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>內部錯誤</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>請先完成所有厚度的校正</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>校正檔案已產生</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>擬合誤差過大</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>讀取設定參數錯誤</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>校正失敗（代碼：%1）</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>上傳成功</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>請透過機器螢幕移動 Z 軸，配合多級定焦條，來調整定焦效果！</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>取得對焦後的 Z 軸值失敗！</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>YML 補償成功</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>YML 補償失敗（代碼：%1）</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>請先線上對焦</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>無效的校正序號</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>無效的輸入</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>目前沒有裝置</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>裝置連線尚未就緒</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>無法讀取照片</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>無法儲存圖片%1</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>校正檔案 offlineAutoFocus.yml 不存在</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>校正檔案 offlineAutoFocus.yml 開啟失敗</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>對焦任務正在執行中，請稍候...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>讀取目前 Z 軸失敗！</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>雷射頭校準第 %1 步成功</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>雷射頭校準第 %1 步失敗，錯誤碼為 %2，錯誤資訊為 %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>自動對焦校準成功！</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>自動對焦校準失敗！</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>自動對焦成功！</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>自動對焦失敗！</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>QM44校正</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>請選擇要進行的校正項目</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>開始校準...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>操作中...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>開始校準</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>校準中...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>對焦中...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>自動對焦校準</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>自動對焦</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>即時進度</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>回原點</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>任務結束 </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>任務出錯！！！ </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>開啟路徑補切</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>關閉路徑補切</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>補切結束 </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>雕刻機未上報其位置</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>雕刻機上報的位置無法讀取</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>此雕刻機無法移動 A 軸</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>雕刻機未接受該移動</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>雕刻機未能回原點</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>雕刻機沒有應答</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>雕刻機拒絕了該操作（錯誤 %1，結果 %2）</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>任務未能開始：%1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>任務結束，出現 1 個錯誤 </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>任務結束，出現 %1 個錯誤 </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>雕刻機無回應。</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>用時 %1</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>用時 %1，預計 %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>載入失敗：</translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>視訊解碼器開啟失敗</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>音訊解碼器開啟失敗</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>音訊重新取樣初始化失敗</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>未儲存的更改</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>設計有未儲存的更改。是否先儲存？</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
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
        <translation>網格間距（mm）</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>點選容差（像素）</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>方向鍵步長（mm）</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>僅方向鍵</translation>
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
        <translation>路徑規劃</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>由近及遠</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>由內到外</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>按圖層</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>僅雕刻選中的圖形</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>啟用後，將只加工選中的圖形</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>連續使用同一繪圖工具</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>保留程式記錄</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>傳送當機報告</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>圖形(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>組合(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>取消組合(&amp;U)</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>合併(&amp;N)</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>減去頂層(&amp;T)</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>減去底層(&amp;B)</translation>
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
        <translation>閉合開放輪廓(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>拆分為線段(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>編輯節點(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>偏移(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>陣列(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>材料測試(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>智慧去背</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>無法新增去背後的圖片</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>無法去除背景：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>魔術棒</translation>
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
        <translation>顏色容差</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>AI 自動去背</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>登入後即可去除背景</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>原圖</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>請先連線攝影機</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>請先選擇範本！</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>所選區域超出範圍！</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>所選區域未包含完整的填充圖形！</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>請先拍照！</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>填充服務未找到與樣本相同的工件。請檢查網路連線與框選的樣本後再試一次。</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>匹配結果錯誤。請確保光線充足，並保持不同物體之間的距離！</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>範本中未找到物體，請檢查選取位置！</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>匹配失敗，請檢查背景顏色是否過於相近！</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>智慧填充</translation>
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
        <translation>我已新增圖形，直接選取</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>雲端模型</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>本機模型</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>智慧填充進行中，請稍候...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>第 1 步：把工件放到工作台上並拍照</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>第 2 步：把圖案放到照片中的一個工件上</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>第 3 步：選擇樣本材料並填充</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>補切未切透的位置</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>補切程式已就緒。請保持工件不動，然後開始。</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>雕刻機正在上報可能未切透的位置…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>補切</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>圖片描圖</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>忽略雜訊</translation>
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
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>檔案上傳失敗: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>僅支援網路連線的雕刻機</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>取得裝置資訊失敗：%1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>取得裝置資訊失敗，錯誤碼：%1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>裝置位址為空</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>相機設定檔下載失敗</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>相機設定檔為空</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>相機校正資料未上傳</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>建立 ZIP 檔案失敗</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>無法讀取 ZIP 檔案</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>上傳回應 JSON 格式錯誤</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>上傳回應格式錯誤</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>上傳回應中缺少位址</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>檔案回報網路錯誤：%1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>檔案回報失敗：%1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>對焦設定檔下載失敗</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>對焦設定檔為空</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>下載焦點檔案失敗</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>回報焦點檔案失敗</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>自動對焦資料修復</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>請輸入正確的厚度。</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>雕刻機須處於就緒狀態且蓋子已關閉。</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>校正參數有誤，請重新校正</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>線上對焦失敗</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>線上對焦</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>距離補償</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>更新參數</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>依次將各厚度的板材放在雷射頭下方並進行校正。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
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
        <translation>在雕刻機螢幕上移動 Z 軸，直到對焦條雕刻最清晰，然後套用補償。</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>將修正後的參數傳送到雕刻機。</translation>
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
        <translation>自動對焦失敗，錯誤碼為</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>請輸入 1 到 1000 之間的曝光值。</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>目前環境光過強。</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>燈條關閉失敗。</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>校正成功</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>未偵測到光斑</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>自動對焦資料讀取錯誤</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>影像校正錯誤</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>視覺計算錯誤</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>自動對焦校正參數錯誤</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>請先校正所有厚度。</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>校正檔案產生成功。</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>校正高度誤差過大。</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>校正失敗</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>上傳成功</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上傳失敗</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>請結合多級對焦條，在機器螢幕上沿 Z 軸移動以調整對焦效果！</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>對焦後取得 Z 軸數值失敗！</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>距離補償成功，請點選「下一步」</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>距離補償失敗（錯誤碼：%1）</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>請先進行線上對焦。</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>雕刻機自身的服務未及時回應。請關機再開機後重試。</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>雷射頭未到達其位置。請檢查是否有物體阻擋。</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>無法設定相機曝光。</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>未偵測到對焦光斑。請檢查木板是否位於雷射頭下方且蓋子已關閉。</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>相機未拍攝照片。</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>蓋子已打開。請關閉後重試。</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>觸發了限位開關；雷射頭位置可能已遺失。請讓雕刻機回原點。</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>雕刻機在運動中被重設；雷射頭位置可能已遺失。請讓雕刻機回原點。</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>未知錯誤（%1）。</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>雕刻機的相機未能拍照。請檢查雕刻機是否已連線，然後重試。</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>此木板不屬於本次校準。</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>請輸入木板厚度（公釐）。</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>請先透過網路連線雕刻機。</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>雕刻機的連線尚未就緒。請稍候再試。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>無法讀取雕刻機的照片。請檢查相機是否被遮擋，然後重試。</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>無法在此電腦上儲存照片（%1）。請檢查磁碟剩餘空間。</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>此電腦上缺少對焦資料。請重新開始修復。</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>無法讀取此電腦上的對焦資料。請重新開始修復。</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>仍在對焦，請稍候。</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>無法讀取雕刻機的 Z 軸位置。請重試。</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>無法儲存 %1</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>SVG 產生器</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>無法匯入 %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>名稱不能包含 / 或 ..</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>同名檔案已存在</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Vektan 異常</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>無法載入使用者介面。請重新安裝程式。</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>椴木板</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>圓角</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>刪除成功</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>圖形的顏色多於匯入可建立的圖層：其中 %1 種顏色已歸入最接近顏色的圖層</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>無法讀取 %1</translation>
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
        <translation>工作台上的碼不是材料碼。</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>沒有與編碼 %1 對應的材料。</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>材料服務對編碼 %1 的回覆無法讀取。</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>材料服務未能及時回覆編碼 %1。</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>無法取得編碼 %1 的材料：%2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>相機設定</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>最多只能儲存五個底板</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>請輸入底板名稱</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>該底板已存在</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>參數匯入失敗，請檢查檔案格式</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>校正參數已匯入</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>校正參數已匯出</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>材料厚度範圍（mm）</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>厚度範圍重疊，請重新輸入。</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校正</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校正</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>已通過</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>未通過</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>寫入雕刻機</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>從雕刻機讀取</translation>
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
        <translation>新底板名稱</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>該記錄尚未校正：請先完成鏡頭校正與對位校正。</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>相機校正 (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>寫入完成：%1 套</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>注入韌體失敗，請檢查校準參數是否為通過狀態</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>注入韌體失敗，請檢查雕刻機是否已連線</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>從雕刻機讀取校正失敗</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>已從雕刻機讀取校正</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>攝影機校正（韌體）</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>攝影機校正</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>請先連線攝影機</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>在照片 %1 中未找到校正卡</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>鏡頭校正完成</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>鏡頭校正失敗</translation>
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
        <translation>擷取影像</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>寫入雕刻機</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>擷取影像</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>校正寫入雕刻機失敗</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>從雕刻機讀回校正失敗</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>校正已儲存到雕刻機</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>請先連線攝影機和裝置再使用！</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>座標未按順序點擊，請重設座標後重新點擊</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>無法計算對位，請重新拍照</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>相機校正完成</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. 鏡頭</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. 對位</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>下載校正卡</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>先雕刻校正圖案並拍照，然後按順序雙擊四個標記：1 左上、2 右上、3 右下、4 左下。按右鍵可撤銷最後一個標記。</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>雕刻圖案</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>對位高度（mm）</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>標記：%1/4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>攝影機連線失敗：請選擇攝影機</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>攝影機載入失敗，可能是權限不足。請檢查本程式是否有權使用攝影機，以及是否有其他程式正在佔用。</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>請先連線攝影機</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>請先連線攝影機和裝置再使用！</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>已校正</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校正</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>拍照</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>攝影機校正</translation>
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
        <translation>取得照片失敗，請參考相機校正指南重新校正！</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>相機設定</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>正在上傳雲檔案...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>專案檔案和 G 代碼的總大小超出限制（50 MB）。目前總計：%1，專案：%2，G 代碼：%3。</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>專案檔案不存在或大小為 0。</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>網路請求失敗</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>檔名已存在，請更改檔名</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>雲檔案上傳失敗。</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>已儲存到雲端</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>檔案不存在：</translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>使用者未登入</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>無法開啟要上傳的檔案</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>網路錯誤：</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>伺服器的回覆無法讀取</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>檔案上傳失敗：</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>檔案已上傳，但伺服器未傳回其位址</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>檔案上傳成功</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>目前沒有設計，無法產生縮圖</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>產生縮圖失敗</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>無法建立縮圖暫存檔</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>無法開啟縮圖檔案：</translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>縮圖上傳網路錯誤：</translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>縮圖上傳成功，位址：</translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>縮圖上傳失敗：</translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>G 代碼上傳失敗：沒有設計</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>G 代碼產生啟動失敗</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>G 代碼產生失敗：產生的 G 代碼為空</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>G 代碼上傳失敗：無法建立暫存 G 代碼檔案</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>G 代碼上傳失敗：使用者未登入</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>G 代碼上傳失敗：無法開啟 G 代碼檔案</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>G 代碼上傳網路錯誤：</translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>G 代碼上傳成功</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>G 代碼上傳失敗：</translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>儲存到雲端時網路錯誤：</translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>無法讀取雲端對儲存的回覆：</translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>儲存到雲端失敗：</translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>記錄最近檔案時網路錯誤：</translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>無法讀取雲端對最近檔案的回覆：</translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>記錄最近檔案失敗：</translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>最近檔案已記錄，檔案 ID：</translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>儲存到雲端失敗：缺少檔案位址</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>未登入：無法將設計儲存到雲端</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>未登入：無法記錄最近檔案</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>尖角</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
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
        <translation>線條雕刻</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>使用者未登入</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>取得使用者資訊網路錯誤：%1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>使用者資訊解析錯誤：%1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>取得使用者資訊失敗：%1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>使用者未登入</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>網路錯誤，請稍後再試</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>回應資料解析失敗</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>收藏失敗</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>使用者未登入，請先登入後再試</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>檔案處理失敗</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>材料圖片上傳雲端失敗</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>刪除失敗</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>取得失敗</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>使用者資訊不完整</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>無法建立使用者目錄</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>部分圖片下載失敗</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>無法儲存圖片資料</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>伺服器的回覆無法讀取</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>檔案上傳失敗：%1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>檔案已上傳，但伺服器未傳回其位址</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>圖像註冊回應解析失敗</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>圖像註冊失敗：%1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知錯誤</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>檔案不存在：%1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>無法開啟檔案：%1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>網路請求失敗：%1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>正在刪除，請稍候</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>刪除成功</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>儲存成功，但清單重新整理失敗</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>圖像 ID 無效</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下載失敗：%1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>無法建立本機檔案</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>圖像儲存失敗</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>圖像匯入失敗</translation>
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
        <translation>最大化或還原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>適應視窗</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>上次的檔案未儲存。要恢復嗎？</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>圖片新增成功</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>正在下載檔案…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
