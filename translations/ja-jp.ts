<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>AFキャリブレーション</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>フォーカスプローブのキャリブレーションが完了しました。</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>フォーカスプローブのキャリブレーションに失敗しました。レーザーヘッドの下の板とカバーを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>レーザーヘッドの下に平らな板を置き、カバーを閉じてください。その後、レーザー加工機がフォーカスプローブをキャリブレーションします。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>フォーカスプローブを校正中… 彫刻機が自動で完了させるため、ここからは停止できません。このウィンドウは閉じてもかまいません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>整列(&amp;A)</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>左揃え(&amp;L)</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>左右中央揃え(&amp;H)</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>右揃え(&amp;R)</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>上揃え(&amp;T)</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>上下中央揃え(&amp;V)</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>下揃え(&amp;B)</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>中央揃え(&amp;C)</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>左右に等間隔で配置(&amp;Z)</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>上下に等間隔で配置(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>左右反転(&amp;M)</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>上下反転(&amp;Y)</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>時計回りに 90° 回転(&amp;W)</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>反時計回りに 90° 回転(&amp;O)</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>配列複製</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>円形</translation>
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
        <translation>行の間隔 (mm)</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>列の間隔 (mm)</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>コピー数</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>コピー間の角度</translation>
    </message>
    <message>
        <source>Centre X, Y (mm)</source>
        <translation>中心 X, Y (mm)</translation>
    </message>
</context>
<context>
    <name>AutoFocusButton</name>
    <message>
        <source>Autofocus</source>
        <translation>オートフォーカス</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>デバイスが切断されました</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>取り付けられたレーザーモジュールにはフォーカスプローブの位置がありません。</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>レーザー加工機がフォーカス調整のコマンドを拒否しました。カバーが閉じていることを確認してください。</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>リクエストの応答がタイムアウトしました</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>オートフォーカス失敗：アルゴリズム例外</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>オートフォーカス失敗：光点が検出されないか、フォーカス面が範囲外です</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>オートフォーカス失敗：入力パラメーター例外</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>オートフォーカス失敗：フォーカス面が範囲外です</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>オートフォーカスに成功しました</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>オートフォーカスに失敗しました</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>レーザーヘッドがフォーカス調整中です。カバーを閉じたままにしてください。</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>このウィンドウは %1 秒後に閉じます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>カメラとデバイスを接続してからご利用ください！</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>現在のカメラキャリブレーションパラメーターのバージョンは古いため、使用時にずれが生じる可能性があります。再キャリブレーションしてください</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>加工機がシリアル番号もデバイス番号も報告しないため、カメラのキャリブレーションが正しく行われない可能性があります。加工機にそれらを書き込んでください。</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>コピーして貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>グループにまとめる</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>グループ解除</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>ノードを編集</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>画像ライブラリに追加</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>輪郭を抽出</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>画像を追加しました</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>画像を追加できませんでした: %1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>画像をトレース</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>クラウドに保存</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>クラウドへの保存がまだ実行中です</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>デザインを準備しています…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>アップロード用にデザインを書き出せませんでした</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>デザインはクラウドに保存されませんでした</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>クラウドでの名前</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation>レーザー加工機</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>%1 を探しています…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続しています…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>検索を停止</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>ネットワーク上の加工機を検索</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>加工機を検索しています…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>レーザー出力</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>%1 で応答する加工機がありませんでした。</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>%1 に接続しました。</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>加工機が接続されました</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>加工機はネットワーク経由で接続中ですが、USB でも接続されました。
USB 接続に切り替えますか？</translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>上限しきい値</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>滑らかさ</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>輪郭を抽出</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>素材を編集</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>新しい素材</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>素材を保存できませんでした。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>厚さ (mm)</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>規格外</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>レーザー出力ごと: 出力 %、速度 mm/min、パス数</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>彫刻</translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation>レーザー出力を追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>素材を削除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>画像をコピーできませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>画像のアップロードがタイムアウトしました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>画像をアップロードしました。</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>アップロード中…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>画像を選択</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>図形を選択して変形</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>ハンド</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>表示を移動</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>直線を描く</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>長方形を描く</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>楕円を描く</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>多角形を描く</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>点を順に置いてパスを描く</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation>テキストを配置</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>計測</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>距離を計測</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>輪郭を線で分割</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>多角形の辺の数</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>作業エリア全体を表示</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>ファームウェア書き込み</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>画像ライブラリの図案</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>スマートフィル</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>カメラ写真の同じ形のワークすべてにデザインのコピーを配置します</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>ジョブ開始 </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>フレーム開始 </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>ジョブ一時停止</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>ジョブ再開</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>フレーム再開</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>ジョブ停止</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点復帰</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>再カットのオン/オフ状態を照会:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>再カットの速度と出力を照会:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>ジョブ終了 </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>素材の外周または直径を入力してください</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>カバーが開いています</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>カバーが開いています。カバーが閉じられるまで、加工機はジョブを保留します。</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>加工機のエラー</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>加工機のアラーム</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>原点復帰に失敗しました</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>加工機がジョブの 1 行をエラー %1 で拒否しました: %2
このジョブのその後のエラーは集計され、終了時に通知されます。</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>加工機がコマンドをエラー %1 で拒否しました: %2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>ジョブ終了（エラーあり）</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>ジョブが終了しました。エラーが 1 件ありました。</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>ジョブが終了しました。エラーが %1 件ありました。</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>彫刻機が応答しません</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>彫刻機が応答しなくなったため切断しました。実行中のジョブは一時停止されています。ケーブルと電源を確認してから再接続してください。</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>所要時間 %1。</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>所要時間 %1（見積もり %2）。</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>ジョブが完了しました。</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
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
        <translation>クリックで移動</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>キャンバスをクリックすると、その位置へレーザーヘッドを移動します</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>レーザー停止</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>レーザー照射</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>デバイス設定</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>角度データが異常です。加工機が動かされたか、揺れました。</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>メモリーカードに G-code ファイルがありません。</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>気流が検出されません。</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>炎が検出されました。</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>レンズが汚れています。</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>レーザーモジュールの温度が高くなっています。</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>気圧センサーが異常です。</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>炎センサーが異常です。</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>レンズセンサーが異常です。</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>レーザーモジュールに LD 温度センサーがありません。</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>LD センサーがショートしています。</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>レーザーモジュールの CPU 温度が高すぎます。</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>本体の CPU 温度が高すぎます。</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>カバーが開いています。加工の開始、フレーム、ヘッドの移動の前にカバーを閉じてください。</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>カバーが閉じていません。</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>エアポンプの閉ループ制御が異常です。</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>レーザーヘッドがリミットに達しました。リセットするか、ヘッドをリミットから離してください。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>空気圧が異常です。エアポンプの配管を確認してください。</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>レーザーモジュールが過熱しています。</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>加工機が傾いたため停止しました。</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>誤ったフィールドレンズまたはレーザーが取り付けられています。</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>加工機の USB キーを挿入してください。</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>加工機がエラー %1 を報告しました。</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>原点復帰に失敗しました。レーザーヘッドの動きを妨げるものがないことを確認してから、もう一度原点復帰してください。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>加工機のポートが見つかりません。ケーブルを確認してください。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>加工機のポートは別のプログラムが使用中か、アクセスが許可されていません。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>加工機のポートはすでに開かれています。</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>加工機が取り外されました。</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>加工機のポートがエラー %1 を報告しました。</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>切り残し箇所の報告が完了する前に途切れました。</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>再カットが必要な箇所はありません。</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>加工機から再カットの出力または速度が返されませんでした。</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>報告中に加工機との接続が切れました。</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>再カットなし: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>フレーム実行中</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>加工中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>ファームウェア更新中</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>再カット中</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>フレーム一時停止中</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>フォーカス調整中</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>見積もり中…</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation>エア 強 / 弱</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>ファン 強 / 弱</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>ファン延長運転 (s)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>炎検知</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>切り残しを再カット</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>カット完了後、加工機が切り抜けていない可能性のある箇所を報告し、その箇所を再カットできます</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>デバイス設定</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>作業エリア (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>加工機から作業エリアを取得</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>レーザー原点</translation>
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
        <translation>レーザーポインターのオフセット (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>レーザー加工機</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>ファームウェアを更新</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>AFキャリブレーション</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>オートフォーカスデータの修復</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>ジョブ時間の見積もり</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>テスト環境</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>プレリリース環境</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>本番環境</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>本番環境（高速プロキシ）</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>ユーザーフィードバック</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>詳しい説明を入力してください</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>タイトルを入力してください</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>提案を入力してください</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>入力してください</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>問題の種類</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>詳しい説明</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>添付ファイルをアップロード</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>ヒント: ファイルの読み込みエラーや、ソフトウェア・機器の動作に問題がある場合は、VNX ファイルまたは動画をアップロードしてください</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation>ソフトウェアがクラッシュした</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>デバイスに接続できない</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>デバイスの動作に異常がある</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>ログインできない</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>カメラで撮影できない</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>必要な機能が見つからない</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>キャンバスの操作性がよくない</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>ソフトウェアの使い方がわかりにくい</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>ファイルの解析に失敗しました</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>送信をキャンセルしました</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>添付ファイルの合計サイズは 50MB を超えられません</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>ファイルのアップロードを準備しています:</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>ファイルを開けませんでした:</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>ファイルが空です:</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>アップロードに失敗しました:</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>ファイルのアップロードが完了しました:</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>フィードバックを送信しています</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>送信しました</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>送信に失敗しました:</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>このシステムにはファイル選択ダイアログがありません。</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>カメラのキャリブレーションファイルを取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>オートフォーカスのパラメーターがキャリブレーションされていません: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>書き込めるカメラのキャリブレーション設定がありません</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>オフライン固定焦点の設定を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>カメラ校正</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>カメラパラメーター</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>フォーカス校正</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>フォーカスパラメーター</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>レーザーヘッド校正</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>フィールドレンズ校正</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>カメラの位置合わせ</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>曲面校正</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>ネットワーク接続の彫刻機のみ対応しています</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>デバイス情報を取得できませんでした: </translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>エラーコード: %1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>SN の書き込みに失敗しました。フォーカスパラメーターは書き込まれていません</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>SN の書き込みに失敗しました。カメラパラメーターは書き込まれていません</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>カメラ設定ファイルが空です</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>カメラ校正データがアップロードされていません</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>アーカイブを作成できませんでした</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>アーカイブを読み取れません</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>ファイルのアップロード中のネットワークエラー: %1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>ファイルのアップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>ファイルはアップロードされましたが、サーバーがアドレスを返しませんでした</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>ファイルの報告中のネットワークエラー: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>ファイルの報告に失敗しました: %1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>カメラ校正の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>オフラインのフォーカス設定が見つかりません</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>オフラインのフォーカス設定が無効です: </translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>オフラインのフォーカス設定の書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>カメラ校正を取得できませんでした</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>エラーコード: %1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>オフラインのフォーカス設定を取得できませんでした</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>オートフォーカスのパラメーターが無効です</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>QM44 のフォーカス設定を読み取れませんでした（JSON オブジェクトではありません）</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>QM44 のフォーカス設定が更新済みになっていません（updateTime が空か欠落）</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>オフラインのフォーカス設定ファイルが空です</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>IoT 設定を取得できませんでした</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>サーバー設定を取得できませんでした</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>IoT レポートに失敗しました: </translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>設定の報告に失敗しました: </translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>IoT の工場出荷時リセットに失敗しました: </translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>デバイスの工場出荷時リセットに失敗しました</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>YAML ファイルの形式が正しくありません。必要なパラメーターをすべて読み取れませんでした</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>パラメーターの確認に失敗しました: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>フォーカス設定ファイルの形式が正しくありません</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>ファームウェア書き込み</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation>（処理中）</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>先にデバイスを接続してください</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1. 製造コードの書き込み</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>バーコードスキャナー</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN コード</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>手入力またはバーコードスキャナーで入力</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>書き込み済み</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>未書き込み</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>DN コード</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2. デバイス情報</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>SN 書き込み</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>デバイスのキャリブレーション</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>クラウドプラットフォームとのデータ同期</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>サーバーアドレス</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>IoT 報告状態：</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロード済み</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>未アップロード</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>設定の報告状態：</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>工場出荷時に戻す</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>データをアップロード</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>デバイスとクラウドの記録が工場出荷時の状態に戻ります。続行しますか？</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>ファームウェアを更新しています。加工機を接続したまま、電源を切らないでください。</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>ファームウェアを更新しました。</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>ファームウェアの更新に失敗しました。加工機は以前のファームウェアのままです。</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>お使いの加工機用の新しいファームウェアがあります（現在 %1）。今すぐ更新しますか？</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>ダウンロードしたファームウェアはダウンロード後にこのコンピューター上で変更されたため、送信しませんでした。レーザー加工機のファームウェアはそのままです。次回接続時にパッケージを再ダウンロードします。</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>彫刻機は新しいファームウェアを書き込み中のため、もう停止できません。電源を入れたまま接続しておいてください。このウィンドウを閉じても更新は続きます。</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>ファームウェアの更新はキャンセルされました。彫刻機は以前のファームウェアのままです。</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>新しいファームウェアの書き込み中に彫刻機の応答がなくなりました。電源を入れ直して接続してください。起動しない場合は USB で更新してください。</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>ファームウェア %1 を彫刻機（現在 %2）に適用できます。今すぐ更新しますか？</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>詳細なし</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>タイムアウト：メディアサービスが応答しませんでした。</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>タイムアウト：設定サービスが応答しませんでした。</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>タイムアウト：デバイス管理サービスが応答しませんでした。</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>タイムアウト：アラームサービスが応答しませんでした。</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>ジョグ移動が目標位置に到達しませんでした。</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>カメラの露出を設定できませんでした。</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>フォーカス指示スポットが検出されませんでした。</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>カメラで写真を撮影できませんでした。</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>オフライン自動フォーカスで不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>オフライン自動フォーカス：本体のカバーが閉じていません。</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>ハードリミットが作動しました。急停止で位置が失われた可能性があります。再度の原点復帰を強くお勧めします。</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>移動中にリセットされました。急停止で位置が失われた可能性があります。再度の原点復帰を強くお勧めします。</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>不明なエラーコード：%1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>ハードリミットスイッチが作動しました。機械は即座に停止し、位置が失われた可能性があります。原点復帰をやり直してください。</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>移動先が機械の可動範囲外です（ソフトリミット）。位置は保持されています。アラームは解除できます。</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>移動中にコントローラーがリセットされました。位置は信頼できず、脱調している可能性があります。原点復帰をやり直してください。</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>プローブ失敗：プローブサイクル開始前にプローブが想定の状態ではありませんでした。</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>プローブ失敗：指定した移動量の範囲でプローブがワークに触れませんでした。</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>原点復帰失敗：実行中に原点復帰サイクルがリセットされました。</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>原点復帰失敗：原点復帰中に安全扉が開かれました。</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>原点復帰失敗：退避してもリミットスイッチが解除されませんでした。配線を確認するか、退避距離を増やしてください。</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>原点復帰失敗：探索距離内にリミットスイッチが見つかりませんでした。配線または最大移動量を確認してください。</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>原点復帰失敗：デュアルモーター軸の2つ目のリミットスイッチが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>コントローラーがアラーム %1 を出しました。意味は不明です。</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>G-code のワードに文字がありません。</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>G-code のワードの値がないか、有効な数値ではありません。</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>&apos;$&apos; システムコマンドが認識されないか、サポートされていません。</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>正の値が必要な箇所に負の値が指定されました。</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>コントローラーの設定で原点復帰が有効になっていません。</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>ステップパルス時間は 3 マイクロ秒より長くする必要があります。</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>コントローラーの EEPROM を読み込めなかったため、設定が既定値にリセットされました。</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>この &apos;$&apos; コマンドはコントローラーがアイドル状態のときにのみ使用できます。</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>コントローラーがアラーム中またはジョグ中は G-code がロックされます。先にロックを解除するか、原点復帰してください。</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>ソフトリミットを使うには原点復帰を有効にする必要があります。</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>行がコントローラーの受け付ける長さを超えているため、実行されませんでした。</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>この設定では、ステップレートがコントローラーの対応範囲を超えてしまいます。</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>安全扉が開いていることが検出されました。</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>ビルド情報またはスタートアップ行が長すぎて保存できません。</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>ジョグの目標位置が機械の可動範囲外のため、ジョグは無視されました。</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>ジョグコマンドに &apos;=&apos; がないか、ジョグで使用できない G-code が含まれています。</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>レーザーモードには PWM 出力が必要です。</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>ブロックに、サポートされていないか無効な G-code コマンドが含まれています。</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>ブロックに同じモーダルグループの G-code コマンドが複数含まれています。</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>送り速度が設定されていません。</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>ブロック内の G-code コマンドには整数値が必要です。</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>ブロックに、軸ワードを使う G-code コマンドが複数含まれています。</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>ブロック内で G-code のワードが重複しています。</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>軸ワードが必要なコマンドに対して、ブロックに軸ワードがありません。</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>行番号が無効です。</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>G-code コマンドに必要な値ワードがありません。</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>G59.x ワーク座標系はサポートされていません。</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 は G0 および G1 モーションモードでのみ使用できます。</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>ブロックに、どのコマンドやモーダル状態でも使われない軸ワードがあります。</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>G2 および G3 の円弧には、平面内の軸ワードが少なくとも 1 つ必要です。</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>モーションコマンドの目標位置が無効です。</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>円弧の半径が無効です。</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>G2 および G3 の円弧には、平面内のオフセットワードが少なくとも 1 つ必要です。</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>ブロックに、使用されない値ワードがあります。</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>G43.1 の工具長オフセットが工具長軸に割り当てられていません。</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>工具番号がコントローラーの対応範囲を超えています。</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>コントローラーはこの番号の意味を示していません。</translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>GuideVideoWindow</name>
    <message>
        <source>Beginner&apos;s guide</source>
        <translation>初心者ガイド</translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation>ガイド動画をダウンロードできませんでした。次回の起動時にもう一度試します。</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>ガイド動画を確認しています...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>ガイド動画をダウンロードしています: %1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>彫刻機から写真が届きませんでした。接続され電源が入っていることを確認し、もう一度撮影してください。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>彫刻機の写真を読み込めませんでした。もう一度撮影してください。失敗が続く場合は彫刻機の電源を入れ直してください。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>彫刻機の写真が時間内に届きませんでした。接続を確認し、もう一度撮影してください。</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>ジョブをアップロードできませんでした: %1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>フレームをアップロードできませんでした: %1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>フレームを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>ジョブの実行中に加工機との接続が切断されたため、ジョブは中断されました。ジョブを再度開始する前に加工機を確認してください。</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>ジョブを一時停止できませんでした: %1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>ジョブを再開できませんでした: %1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>ジョブを停止できませんでした: %1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>レーザーをオンにできませんでした: %1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>レーザーをオフにできませんでした: %1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>フレームを停止できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>画像のトリミング</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>トリミングした画像を追加できませんでした</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>トリミングの比率</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>トリミングのサイズ</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>比率は固定されていません</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>比率の固定を解除</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
</context>
<context>
    <name>ImageEditTool</name>
    <message>
        <source>Background removal is already running</source>
        <translation>背景の除去はすでに実行中です</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>画像が読み込まれていません</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>背景の除去を使うにはログインしてください</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>背景を除去できませんでした</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>画像ライブラリ</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>基本図形</translation>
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
        <translation>果物・野菜</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>食べ物</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模様</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>飾り枠</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>画像をインポートしました</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>画像をインポートできませんでした</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation>人気順</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>新着順</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>名前で検索</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>画像ライブラリはまだダウンロードされていません。</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>一致する図案はありません。</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>マイ画像</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>%1 をインポート</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>オートフォーカス キャリブレーションツール</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>キャリブレーションのパラメーターが正しくありません。もう一度キャリブレーションしてください！</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>現在のカメラの種類:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>1～1000 を入力してください</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>「設定」ボタンをクリックすると、ライトを消し、initZ を初期化し、露出を設定します</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>作業中は補助ライトが消灯します。カバーを閉じたままにしてください！</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1. キャリブレーション</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>厚さ:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>キャリブレーションファイルを生成</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2. オンラインフォーカス</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>オンラインフォーカス</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3. Yml 補正</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Yml 補正</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4. ファームウェアへ書き込み</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>ファームウェアへ書き込み</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation>ジョブを開始できません</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>加工するものがありません。出力するレイヤーに図形がありません。</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>作業エリア内に図形がありません。</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>加工するレイヤーに出力、速度、またはパス数が設定されていません。</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>ジョブを準備できませんでした。</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>すでにジョブを準備中です。</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>加工機がジョブを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>フレームする対象がありません</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>出力するレイヤーに図形を追加してから、もう一度フレームしてください。</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>外形</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>固定サイズの長方形</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>幅 × 高さ (mm)</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>フレームを続行</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>作業エリアの外</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>デザインの一部が作業エリアの外にあり、その部分は加工されません。
このまま加工しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>%n 件のエラーで終了</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation>開始位置</translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation>絶対座標</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>ジョブ原点</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>レーザーヘッドの位置から始まるデザインの点</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>現在位置</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Shift: 5 ステップ分、Ctrl: 1/5 ステップ</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>ステップ (mm)</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>送り速度 (mm/min)</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>原点へ移動</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点復帰</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>ワーク座標をリセット</translation>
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
        <translation>Z 原点復帰</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Z 軸を原点復帰</translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>レイヤーを追加</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>現在のレイヤーを上へ移動</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>現在のレイヤーを下へ移動</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>現在のレイヤーとその図形を削除</translation>
    </message>
</context>
<context>
    <name>LayerParametersDialog</name>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>オーバーカット</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>カットオフセット</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>オーバースキャン</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>塗りつぶし間隔</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>このレイヤーを加工する</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>このレイヤーをキャンバスに表示</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>このレイヤーの加工中にエアアシストを使う</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>オーバーカット、カットオフセット、オーバースキャン、塗りつぶし間隔</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Power %</source>
        <translation>出力 %</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>パス数</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>ネットワークエラーです。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>ユーザー情報を取得できませんでした: </translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>Web ブラウザーでログインを完了してください。プログラムがそこから引き継ぎます。</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>Web ブラウザーでアカウントにログインします。</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Web ログイン</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>新規登録</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>インポートしたデザインが作業エリアより大きくなっています。収まるように縮小しますか？</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 はもう存在しません</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>作業エリア内に加工する図形がありません。</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>キャンバスの境界を越える部分は加工されません。続行しますか？</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>G-code の生成がまだ実行中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G-code を %1 に保存しました</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>G-code を %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>G-code をエクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>G-code をエクスポート</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>プレビュー(&amp;P)...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>設定(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>同じ位置に貼り付け(&amp;L)</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>複製(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>選択解除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>初心者ガイド(&amp;G)...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>クラウドに保存(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>フィードバック(&amp;F)...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 が利用できます。ダウンロードページを開きますか？</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>更新履歴:</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>これは最新バージョンです！</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>アップデートの確認に失敗しました：アップデートサービスに接続できません。</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>アップデートの確認(&amp;U)...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G コードを %1 に保存しました。見積もり時間: %2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>デザインを %1 に保存しました</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>デザインを %1 に保存できませんでした</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1。見積もり時間: %2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>素材の自動識別</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>作業台で素材「%1」（コード %2）が見つかりました。その設定を使いますか？</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>現在のレイヤーに</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>すべてのレイヤーに</translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation>マイ素材</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>素材</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>規格外</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>すべてのレイヤー</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>新しい素材…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>金属と青色レーザー</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>青色（ダイオード）レーザーでは、研磨された金属や鏡面の金属にマーキングできません。また、反射光でレーザーが損傷するおそれがあります。コーティングやアルマイト処理された面を使うか、先にスプレーを塗布してください。</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>現在のデバイスに合わせて加工パラメーターを自動入力しますか？</translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>クラウドから素材を削除できませんでした: %1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>クラウドの素材を更新しました</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>クラウドが変更した素材を受け付けませんでした</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>変更した素材をクラウドに送れませんでした</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>%1の出力は 0～100 % にしてください。</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>%1の速度は 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>%1のパス数は 1～100 の整数にしてください。</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>素材の名前を入力してください。</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>厚さを mm で入力するか、規格外にしてください。</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>少なくとも 1 つのレーザー出力の設定を追加してください。</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>すべての行にレーザー出力（例: 10W）が必要です。</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>レーザー出力 %1 の行が 2 つあります。</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>%1 のカットまたは彫刻の設定を入力してください。</translation>
    </message>
    <message>
        <source>cutting</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>engraving</source>
        <translation>彫刻</translation>
    </message>
</context>
<context>
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation>素材テスト</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>素材テスト</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>行数（速度）</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>列数（出力）</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>間隔 (mm)</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>出力 % 開始, 終了</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>速度 (mm/min) 下端, 上端</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>停止後のアイドル遅延（ms）</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>コーナー偏差（mm）</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>レーザーモード（1 オン、0 オフ）</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>X 1 mm あたりのステップ数</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Y 1 mm あたりのステップ数</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Z 1 mm あたりのステップ数</translation>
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
        <translation>彫刻機から読み取り</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>ここで変更</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>機種の値</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>「%1」をマイ画像から削除しますか？</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>画像を削除できませんでした：%1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>画像をインポートしました</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>画像をインポートできませんでした</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>自分の画像はまだありません。</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>ログインすると自分の画像が表示されます。</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 を削除</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>距離 (mm)</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>角の形状</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>丸型</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>角型</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation>画像は %1 × %2 ピクセルで、彫刻機で彫刻できる範囲を超えています。読み込めるのは %3 メガピクセル、一辺 %4 ピクセルまでの画像です</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 は %2 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>ジッター</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>スタッコ</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>シャープ量</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>解像度 (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>塗りつぶし間隔 (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>オーバースキャン</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>最小出力 (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>白を彫刻する出力（グレースケールモードのみ）</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>画像の設定を表示</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>画像の設定を折りたたむ</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>画像の輪郭をどれだけ鮮明にするか。0 で無効</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>移動経路</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>時間: %1</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>見積もり中…</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 in</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Cutting: %1, %2</source>
        <translation>加工: %1、%2</translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation>空送り: %1、%2</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>レイヤー %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>G-code をエクスポート</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>G-code ファイル (.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>SVG、DXF、または画像ファイル</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>プロジェクトファイル (.vnx)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>G-code ファイル (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG、DXF、画像 (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>プロジェクトファイル (*.vnx)</translation>
    </message>
</context>
<context>
    <name>PropertyBar</name>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Those text settings are out of range</source>
        <translation>そのテキスト設定は範囲外です</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>長さの単位</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>幅と高さの比率を固定</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>角の半径（ミリメートル）</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行間隔</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>スマート切り抜き</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>画像のトリミング</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>オートフォーカスに失敗しました。エラーコード %1,</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>1～1000 を入力してください</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>露出を設定しました</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>露出を設定できませんでした: %1（コード: %2）</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>ライトを消しました</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>ライトを消せませんでした: %1（コード: %2）</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>写真を撮りました</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>写真を撮れませんでした: %1（コード: %2）</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>校正しました</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>スポットが検出されません</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>設定ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>歪み補正エラー</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>内部エラー</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>先にすべての厚さを校正してください</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>校正ファイルを作成しました</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>フィッティング誤差が大きすぎます</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>設定を読み取れませんでした</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>校正に失敗しました（コード: %1）</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>アップロードしました</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>マシンの画面で Z 軸を動かし、多段フォーカスバーでフォーカスを調整してください！</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>フォーカス後の Z 値を読み取れませんでした！</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>YML 補正が完了しました</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>YML 補正に失敗しました（コード: %1）</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>先にオンラインフォーカスを実行してください</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>無効な校正番号</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>無効な入力</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>デバイスの接続の準備ができていません</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>写真を読み取れませんでした</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>画像 %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>校正ファイル offlineAutoFocus.yml がありません</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>校正ファイル offlineAutoFocus.yml を開けません</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>フォーカス中です。お待ちください...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>現在の Z 値を読み取れませんでした！</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>レーザーヘッドのキャリブレーション ステップ %1 が成功しました</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>レーザーヘッドのキャリブレーション ステップ %1 に失敗しました。エラーコード: %2、エラー内容: %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>オートフォーカスのキャリブレーションに成功しました！</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>オートフォーカスのキャリブレーションに失敗しました！</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>オートフォーカスに成功しました！</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>オートフォーカスに失敗しました！</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>QM44 キャリブレーション</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>実行するキャリブレーション項目を選択してください</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>キャリブレーションを開始しています...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>キャリブレーション中...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>フォーカス調整中...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>オートフォーカスのキャリブレーション</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>オートフォーカス</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>リアルタイムの進行状況</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>原点復帰</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>ジョブ終了 </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>ジョブエラー!!! </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>再カットをオン</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>再カットをオフ</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>再カット終了 </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>加工機が位置を報告しませんでした</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>加工機が報告した位置を読み取れませんでした</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>この加工機では A 軸を移動できません</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>加工機が移動を受け付けませんでした</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>加工機が原点復帰しませんでした</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>加工機が応答しませんでした</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>加工機が拒否しました（エラー %1、結果 %2）</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>ジョブを開始できませんでした: %1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>ジョブ終了（エラー 1 件） </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>ジョブ終了（エラー %1 件） </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>彫刻機が応答しません。</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>所要時間 %1</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>所要時間 %1、見積もり %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>読み込みに失敗しました: </translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>映像デコーダーを開けませんでした</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>音声デコーダーを開けませんでした</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>音声リサンプラーを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>未保存の変更</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>デザインに保存されていない変更があります。先に保存しますか？</translation>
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
        <translation>単位</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation>グリッド間隔 (mm)</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>クリックの許容範囲（ピクセル）</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>矢印キーの移動量 (mm)</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>矢印キーのみ</translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation>Ctrl と併用</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>Shift と併用</translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation>経路の最適化</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>近い順</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>内側から外側へ</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>レイヤー順</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>選択範囲のみ加工</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>有効にすると、選択した図形だけを加工します</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>同じツールで続けて描画</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>プログラムのログを保存</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>クラッシュレポートを送信</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>図形(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>グループ化(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>グループ解除(&amp;U)</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>合体(&amp;N)</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>前面で型抜き(&amp;T)</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>背面で型抜き(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation>交差(&amp;I)</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>中マド(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation>開いた輪郭を閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>セグメントに分割(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>ノードを編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>オフセット(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>配列複製(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>素材テスト(&amp;M)...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>スマート切り抜き</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>切り抜いた画像を追加できませんでした</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>背景を除去できませんでした: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>消しゴムのサイズ</translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation>色の許容範囲</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>AI 自動切り抜き</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>ログインすると背景を除去できます</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>元の画像</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>先にカメラを接続してください</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>先にテンプレートを選択してください！</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>選択範囲が範囲外です！</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>選択範囲に塗りつぶす図形全体が含まれていません！</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>先に写真を撮ってください！</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>塗りつぶしサービスでサンプルと同じワークが見つかりませんでした。ネットワーク接続と囲んだサンプルを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>マッチング結果エラーです。十分な照明を確保し、物体同士の間隔を空けてください！</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>テンプレート内に物体が見つかりません。選択位置を確認してください！</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>マッチングに失敗しました。背景色が似すぎていないか確認してください！</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>スマートフィル</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>写真を撮る</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation>グラフィックを追加済みです。直接選択する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>クラウドモデル</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>ローカルモデル</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>スマートフィルを実行中です。お待ちください...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>ステップ 1：ワークをベッドに置いて写真を撮る</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>ステップ 2：写真の中のワークの一つにデザインを配置する</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>ステップ 3：見本の素材を選んで充填する</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>切り残しを再カット</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>再カットの準備ができました。ワークを動かさずに開始してください。</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>加工機が切り抜けていない可能性のある箇所を報告しています…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>再カット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>画像をトレース</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>ノイズ除去</translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ファイルをアップロードできませんでした: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>ネットワーク接続の彫刻機のみ対応しています</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>デバイス情報を取得できませんでした: %1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>デバイス情報を取得できませんでした。エラーコード: %1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>デバイスにアドレスがありません</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>カメラ設定ファイルをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>カメラ設定ファイルが空です</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>カメラ校正データがアップロードされていません</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>ZIP ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>ZIP ファイルを読み取れません</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>アップロードの応答が有効な JSON ではありません</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>アップロードの応答の形式が正しくありません</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>アップロードの応答にアドレスがありません</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>ファイルの報告中のネットワークエラー: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>ファイルの報告に失敗しました: %1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>フォーカス設定ファイルをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>フォーカス設定ファイルが空です</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>フォーカスファイルをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>フォーカスファイルを報告できませんでした</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>オートフォーカスデータの修復</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>正しい厚さを入力してください。</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>カバーを閉じ、加工機を準備完了の状態にしてください。</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>キャリブレーションのパラメーターが正しくありません。もう一度キャリブレーションしてください</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>オンラインフォーカスに失敗しました</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>オンラインフォーカス</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>距離補正</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>パラメーターを更新</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>各厚さの板を順にレーザーヘッドの下に置き、キャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation>加工機の画面で Z 軸を動かし、フォーカスバーが最もシャープに彫刻される位置に合わせてから、補正を適用してください。</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>補正したパラメーターを加工機に送信します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation>オートフォーカスに失敗しました。エラーコード</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>露出は 1～1000 で入力してください。</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>周囲の光が強すぎます。</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>ライトストリップを消灯できませんでした。</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>キャリブレーションに成功しました</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>スポットが検出されません</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>オートフォーカスデータの読み取りエラー</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>画像補正エラー</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>画像計算エラー</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>オートフォーカスのキャリブレーションパラメーターのエラー</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>先にすべての厚さをキャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>キャリブレーションファイルを生成しました。</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>キャリブレーションの高さの誤差が大きすぎます。</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>キャリブレーションに失敗しました</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>アップロードしました</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>アップロードに失敗しました</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>多段フォーカスバーを見ながら、加工機の画面で Z 軸を動かしてフォーカスを調整してください！</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>フォーカス後の Z 軸の値を取得できませんでした！</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>距離補正に成功しました。「次へ」をクリックしてください</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>距離補正に失敗しました（コード: %1）</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>先にオンラインフォーカスを実行してください。</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>彫刻機内部のサービスが時間内に応答しませんでした。電源を入れ直してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>ヘッドが所定の位置に届きませんでした。妨げるものがないか確認してください。</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>カメラの露出を設定できませんでした。</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>フォーカス用の光点が見つかりませんでした。板がヘッドの下にあり、ふたが閉じていることを確認してください。</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>カメラが写真を撮影しませんでした。</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>ふたが開いています。閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>リミットスイッチが作動しました。ヘッドの位置が失われた可能性があります。彫刻機を原点復帰させてください。</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>移動中に彫刻機がリセットされました。ヘッドの位置が失われた可能性があります。彫刻機を原点復帰させてください。</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>不明なエラー（%1）。</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>彫刻機のカメラが写真を撮影しませんでした。彫刻機が接続されていることを確認し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>この板は校正に含まれていません。</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>板の厚さをミリメートルで入力してください。</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>まず彫刻機をネットワークで接続してください。</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>彫刻機との接続はまだ準備できていません。少し待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>彫刻機の写真を読み込めませんでした。カメラを覆うものがないか確認し、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>このコンピューターに写真を保存できませんでした（%1）。ディスクの空き容量を確認してください。</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>このコンピューターにフォーカスデータがありません。修復をもう一度開始してください。</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>このコンピューターのフォーカスデータを読み込めませんでした。修復をもう一度開始してください。</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>フォーカス中です。お待ちください。</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>彫刻機の Z 位置を読み取れませんでした。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>%1 を保存できませんでした</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>SVG ジェネレーター</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>%1 はインポートできません</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>名前に / や .. は使用できません</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>同じ名前のファイルがすでに存在します</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Vektan 例外</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>ユーザーインターフェースを読み込めませんでした。プログラムを再インストールしてください。</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>シナ合板</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>角の半径</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>削除しました</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>図面の色がインポートで作成できるレイヤーより多いため、そのうち %1 色は最も近い色のレイヤーに入れました</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 が見つかりません</translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation>作業台のコードは素材コードではありません。</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>コード %1 の素材は見つかりません。</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>素材サービスからのコード %1 の応答を読み取れません。</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>素材サービスがコード %1 に時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>コード %1 の素材を取得できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>プレートは最大5つまでです</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>プレート名を入力してください</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>このプレートは既にあります</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>パラメーターをインポートできませんでした。ファイル形式を確認してください</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>キャリブレーションパラメーターをインポートしました</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>キャリブレーションパラメーターをエクスポートしました</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>プレート</translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation>プレート…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>材料の厚さの範囲 (mm)</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>厚さの範囲が重なっています。入力し直してください。</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>キャリブレーション済み</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未キャリブレーション</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格にする</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>加工機に書き込む</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>加工機から読み込む</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>プレート</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation>新しいプレート名</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>このレコードはまだキャリブレーションされていません。先にレンズと位置合わせをキャリブレーションしてください。</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>カメラキャリブレーション (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>書き込み完了: %1</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>書き込みに失敗しました。キャリブレーションパラメーターが合格しているか確認してください</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>加工機への書き込みに失敗しました。接続されているか確認してください</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>加工機からキャリブレーションを読み込めませんでした</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>加工機からキャリブレーションを読み込みました</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>カメラキャリブレーション（ファームウェア）</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>カメラキャリブレーション</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>先にカメラを接続してください</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>写真 %1 にキャリブレーションカードが見つかりません</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>レンズのキャリブレーションが完了しました</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>レンズのキャリブレーションに失敗しました</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>スコア %1</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>加工機に書き込む</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>画像を取得</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>キャリブレーションを加工機に書き込めませんでした</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>加工機からキャリブレーションを読み戻せませんでした</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>キャリブレーションを加工機に保存しました</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>カメラとデバイスを接続してからご利用ください！</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>座標が順番どおりにクリックされていません。リセットしてもう一度クリックしてください</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>位置合わせを計算できませんでした。もう一度撮影してください</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>カメラのキャリブレーションが完了しました</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. レンズ</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. 位置合わせ</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>キャリブレーションカードをダウンロード</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>パターンを加工して撮影し、4つのマークを順にダブルクリックしてください: 1 左上、2 右上、3 右下、4 左下。右クリックで最後のマークを取り消します。</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>パターンを加工</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>位置合わせの高さ (mm)</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>マーク: %1 / 4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>カメラに接続できませんでした。カメラを選択してください</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>カメラを読み込めませんでした。権限が不足している可能性があります。このプログラムにカメラの使用が許可されていること、ほかのプログラムがカメラを使用していないことを確認してください。</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>先にカメラを接続してください</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>カメラとデバイスを接続してからご利用ください！</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>キャリブレーション済み</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未キャリブレーション</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>カメラキャリブレーション</translation>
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
        <translation>写真を取得できませんでした。カメラキャリブレーションガイドを参照して再キャリブレーションしてください！</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>カメラ設定</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>クラウドファイルをアップロードしています...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>プロジェクトファイルと G-code の合計サイズが上限 (50 MB) を超えています。現在の合計: %1、プロジェクト: %2、G-code: %3。</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>プロジェクトファイルが存在しないか、サイズが 0 です。</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>ネットワークリクエストに失敗しました</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>同じファイル名がすでに存在します。ファイル名を変更してください</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>クラウドファイルのアップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>クラウドに保存しました</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>ファイルがありません: </translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>アップロードするファイルを開けません</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>ネットワークエラー: </translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>サーバーの応答を読み取れませんでした</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>ファイルのアップロードに失敗しました: </translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>ファイルはアップロードされましたが、サーバーがアドレスを返しませんでした</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>ファイルをアップロードしました</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>サムネイルを作るデザインがありません</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>サムネイルを作成できませんでした</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>サムネイルの一時ファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>サムネイルファイルを開けません: </translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>サムネイルのアップロード中のネットワークエラー: </translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>サムネイルをアップロードしました。アドレス: </translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>サムネイルのアップロードに失敗しました: </translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>G コードのアップロードに失敗しました: デザインがありません</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>G コードを生成できませんでした</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>G コードの生成に失敗しました: G コードが空です</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>G コードのアップロードに失敗しました: 一時 G コードファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>G コードのアップロードに失敗しました: ログインしていません</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>G コードのアップロードに失敗しました: G コードファイルを開けません</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>G コードのアップロード中のネットワークエラー: </translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>G コードをアップロードしました</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>G コードのアップロードに失敗しました: </translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>クラウドへの保存中のネットワークエラー: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>保存に対するクラウドの応答を読み取れませんでした: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>クラウドへの保存に失敗しました: </translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>最近使ったファイルの記録中のネットワークエラー: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>最近使ったファイルに対するクラウドの応答を読み取れませんでした: </translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>最近使ったファイルを記録できませんでした: </translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>最近使ったファイルを記録しました。ファイル ID: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>クラウドへの保存に失敗しました: ファイルのアドレスがありません</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>ログインしていません: デザインをクラウドに保存できません</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>ログインしていません: 最近使ったファイルを記録できません</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>ノードを追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ノードを削除</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>角にする</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線にする</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ノード編集を終了</translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation>ライン彫刻</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>アカウント取得中のネットワークエラー: %1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>アカウント情報を読み取れませんでした: %1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>アカウントを取得できませんでした: %1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>ネットワークエラーです。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>応答データの解析に失敗しました</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>お気に入りに追加できませんでした</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>ログインしていません。ログインしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>ファイルの処理に失敗しました</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>ファイルを開けません:</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>素材の画像をクラウドにアップロードできませんでした</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>削除に失敗しました</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>取得に失敗しました:</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>ユーザー情報が不完全です</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>ユーザーディレクトリを作成できません</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>一部の画像をダウンロードできませんでした</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>画像データを保存できません</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>サーバーの応答を読み取れませんでした</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>ファイルのアップロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>ファイルはアップロードされましたが、サーバーがアドレスを返しませんでした</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>画像ライブラリの応答を読み取れませんでした</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>画像をライブラリに追加できませんでした: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>ファイルがありません: %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>ファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>ネットワーク要求に失敗しました: %1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>削除中です。お待ちください</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>削除しました</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>保存しましたが、一覧を更新できませんでした</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>画像 ID が無効です</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>ローカルファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>画像を保存できませんでした</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>画像を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation>最大化 / 元に戻す</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>前回のファイルは保存されていません。復元しますか？</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>画像を追加しました</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>ファイルをダウンロードしています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
