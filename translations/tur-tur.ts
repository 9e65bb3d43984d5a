<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Oturumu kapat</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>AF kalibrasyonu</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>Odak sondası kalibre edildi.</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>Odak sondasının kalibrasyonu başarısız oldu. Lazer kafasının altındaki levhayı ve kapağı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>Lazer kafasının altına düz bir levha koyun ve kapağı kapatın. Lazer makinesi ardından odak sondasını kalibre eder.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>Odak probu kalibre ediliyor… Oyma makinesi bunu kendisi bitirir ve buradan durdurulamaz; bu pencere kapatılabilir.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Yerleşim</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Sola hizala</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>&amp;Yatay ortala</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>Sağa &amp;hizala</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>Üs&amp;te hizala</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>Di&amp;key ortala</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>A&amp;lta hizala</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>&amp;Ortala</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>Yatay &amp;dağıt</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>D&amp;ikey dağıt</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>Yatay &amp;aynala</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>Dikey ay&amp;nala</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>Saat yönünde 90° &amp;çevir</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>Saat yönünün tersine 90° çe&amp;vir</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Izgara</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Dairesel</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation>Satır aralığı (mm)</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>Sütun aralığı (mm)</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopya sayısı</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>Başlangıç açısı</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>Kopyalar arası açı</translation>
    </message>
    <message>
        <source>Centre X, Y (mm)</source>
        <translation>Merkez X, Y (mm)</translation>
    </message>
</context>
<context>
    <name>AutoFocusButton</name>
    <message>
        <source>Autofocus</source>
        <translation>Otomatik odak</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Cihaz bağlantısı kesildi</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>Takılı lazer modülünün odak sondası konumu yok.</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>Lazer makinesi odaklama komutlarından birini reddetti. Kapağın kapalı olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>İstek yanıtı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>Otomatik odak başarısız: algoritma hatası</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>Otomatik odak başarısız: ışık noktası algılanmadı veya odak düzlemi aralık dışında</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>Otomatik odak başarısız: giriş parametresi hatası</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>Otomatik odak başarısız: odak düzlemi aralık dışında</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>Otomatik odak başarılı</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>Otomatik odak başarısız</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>Lazer kafası odaklanıyor. Kapağı kapalı tutun.</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>Bu pencere %1 sn sonra kapanır.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Kullanmak için lütfen kamerayı ve cihazı bağlayın!</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>Geçerli kamera kalibrasyon parametresi sürümü eski; kullanım sırasında sapmalara yol açabilir. Lütfen yeniden kalibre edin</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>Makine ne seri numarasını ne de cihaz numarasını bildiriyor; kamera kalibrasyonu hatalı olabilir. Lütfen bunları makineye yazdırın.</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>Kopyala ve yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>Grupta birleştir</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Grubu çöz</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>Düğümleri düzenle</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>Resim kütüphanesine ekle</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Konturları çıkar</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Resim başarıyla eklendi</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>Resim eklenemedi: %1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>Görüntüyü izle</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>Buluta kaydet</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>Buluta kaydetme hâlâ sürüyor</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>Tasarım hazırlanıyor…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>Tasarım yükleme için yazılamadı</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>Tasarım buluta kaydedilmedi</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>Buluttaki ad</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation>Lazer makinesi</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>%1 aranıyor…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 adresine bağlanılıyor…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Aramayı durdur</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>Ağdaki makineleri bul</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>Makineler aranıyor…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Lazer gücü</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>%1 adresinde yanıt veren makine yok.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>%1 adresine bağlanıldı.</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>Makine takıldı</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>Makine ağ üzerinden bağlı ve şimdi USB ile de bağlandı.
USB bağlantısına geçilsin mi?</translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Yüksek eşik</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Gürültüyü yok say</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Pürüzsüzlük</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Konturları çıkar</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>Malzemeyi düzenle</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>Yeni malzeme</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Malzeme kaydedilemedi.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Kalınlık (mm)</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Standart dışı</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>Lazer gücüne göre: güç %, hız mm/min ve geçiş sayısı</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Lazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kesim</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>Kazıma</translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation>Lazer gücü ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>Malzemeyi sil</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot; silinsin mi?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>Resim kopyalanamadı; yeniden deneyin.</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>Resim yüklemesi zaman aşımına uğradı; yeniden deneyin.</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>Resim yüklendi.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Yükleniyor…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Bir resim seçin</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>Resimler (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>Şekilleri seç ve dönüştür</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Görünümü kaydır</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>Çizgi çiz</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>Dikdörtgen çiz</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elips</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>Elips çiz</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Çokgen</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>Çokgen çiz</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>Noktadan noktaya yol çiz</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation>Metin yerleştir</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Ölç</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>Mesafe ölç</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>Bir konturu bir çizgi boyunca böl</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>Çokgenin kenar sayısı</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>Tüm çalışma alanını göster</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>Ürün yazılımı yükleme</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Kütüphane</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>Resim kütüphanesindeki çizimler</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Akıllı dolgu</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>Tasarımın bir kopyasını kamera fotoğrafındaki her benzer iş parçasına yerleştir</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>İş başladı </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>Çerçeve başladı </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>İş duraklatıldı</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>İş sürdürüldü</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>Çerçeve sürdürüldü</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>İş durduruldu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana konuma dönüş</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>Yeniden kesim açık/kapalı durumu sorgusu:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>Yeniden kesim hız ve güç sorgusu:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>İş bitti </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>Lütfen malzemenin çevresini veya çapını girin</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>Kapak açık</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>Kapak açık. Makine, kapak kapanana kadar işi bekletir.</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>Makine hatası</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>Makine alarmı</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>Ana konuma dönüş başarısız</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Bağlantı hatası</translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>Makine, işin bir satırını %1 hatasıyla reddetti: %2
Bu işteki diğer hatalar sayılacak ve iş bittiğinde bildirilecek.</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>Makine bir komutu %1 hatasıyla reddetti: %2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>İş hatalarla bitti</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>İş 1 hatayla bitti.</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>İş %1 hatayla bitti.</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>Oyma makinesi yanıt vermiyor</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>Oyma makinesi yanıt vermeyi bıraktı ve bağlantısı kesildi; çalışan iş bekletildi. Kablosunu ve gücünü kontrol edip yeniden bağlanın.</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>%1 sürdü.</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>%1 sürdü, tahmin %2.</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>İş tamamlandı.</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Ürün yazılımı</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Konum (mm)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation>Tıklayarak konumla</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>Lazer kafasını oraya taşımak için tuvale tıklayın</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Lazeri kapat</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Lazeri yak</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Işık</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Cihaz ayarları</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>Açı verileri anormal: makine yerinden oynatıldı veya sarsıldı.</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>Hafıza kartında G-code dosyası yok.</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>Hava akışı algılanmadı.</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>Alev algılandı.</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>Lens kirlenmiş.</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>Lazer modülünün sıcaklığı yüksek.</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>Hava basıncı sensörü arızalı.</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>Alev sensörü arızalı.</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>Lens sensörü arızalı.</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>Lazer modülünde LD sıcaklık sensörü yok.</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>LD sensörü kısa devre yaptı.</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>Lazer modülünün işlemci sıcaklığı çok yüksek.</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>Ana birimin işlemci sıcaklığı çok yüksek.</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>Kapak açık. İşi başlatmadan, çerçevelemeden veya kafayı hareket ettirmeden önce kapağı kapatın.</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>Kapak kapalı değil.</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>Hava pompasının kapalı döngü kontrolü anormal.</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>Lazer kafası bir sınıra ulaştı. Sıfırlayın veya kafayı sınırdan uzaklaştırın.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Bilinmeyen hata.</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>Hava basıncı anormal. Hava pompası borusunu kontrol edin.</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>Lazer modülü aşırı ısınıyor.</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>Makine eğildiği için durdu.</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>Yanlış alan lensi veya lazer takılı.</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>Makinenin USB anahtarını takın.</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>Makine %1 hatasını bildirdi.</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>Ana konuma dönüş başarısız. Lazer kafasını hiçbir şeyin engellemediğinden emin olun, ardından tekrar ana konuma döndürün.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>Makinenin bağlantı noktası bulunamadı. Kabloyu kontrol edin.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>Makinenin bağlantı noktası başka bir program tarafından kullanılıyor veya erişim izni yok.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>Makinenin bağlantı noktası zaten açık.</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>Makinenin bağlantısı çıkarıldı.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>Makinenin bağlantı noktası %1 hatasını bildirdi.</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>Makinenin kesilmeyen yerler raporu tamamlanmadan kesildi.</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>Yeniden kesilmesi gereken yer yok.</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>Makine yeniden kesim için güç veya hız bildirmedi.</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>Rapor sırasında makinenin bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>Yeniden kesim yok: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Çerçeveleniyor</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>İşleniyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Ürün yazılımı güncelleniyor</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>Yeniden kesim</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>Çerçeveleme duraklatıldı</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Odaklanıyor</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>tahmin ediliyor…</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation>Hava güçlü / zayıf</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>Fan yüksek / düşük</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>Fanın ek çalışma süresi (s)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>Alev algılama</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Re-cut missed places</source>
        <translation>Kesilmeyen yerleri yeniden kes</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>Kesim işinden sonra makine tam kesilmemiş olabilecek yerleri bildirir; bu yerler yeniden kesilebilir</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>Cihaz ayarları</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Makine</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>Çalışma alanı (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>Çalışma alanını makineden al</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>Lazer başlangıç noktası</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Sol üst</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Sağ üst</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Sol alt</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Sağ alt</translation>
    </message>
    <message>
        <source>Laser pointer offset (mm)</source>
        <translation>Lazer işaretçi kayması (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>Lazer makinesi</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Ürün yazılımı %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Ürün yazılımını güncelle</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>AF kalibrasyonu</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>Otomatik odak verisi onarımı</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>İş süresi tahmini</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>Test ortamı</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>Ön sürüm ortamı</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>Üretim ortamı</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>Üretim ortamı (hızlandırılmış vekil)</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>Kullanıcı geri bildirimi</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>E-posta boş olamaz</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>Ayrıntılı açıklama boş olamaz</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>Başlık boş olamaz</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>Öneri boş olamaz</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Sorun</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Öneri</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>Lütfen doldurun</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>Sorun türü</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>Ayrıntılı açıklama</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>Ek yükle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>İpucu: Dosya okuma hatalarıyla ya da yazılım veya cihaz çalışmasında sorunlarla karşılaşırsanız lütfen VNX dosyalarını veya videoları yükleyin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation>Yazılım çöktü</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>Cihaz bağlantısı başarısız</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>Cihaz çalışmasında anormallikler</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>Oturum açılamıyor</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>Kamerayla fotoğraf çekilemiyor</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>İstenen işlev bulunamıyor</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>Tuval kullanımı zahmetli</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>Yazılımı öğrenmek zor</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>Dosya ayrıştırılamadı</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>Gönderim iptal edildi</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>Eklerin toplam boyutu 50MB’ı aşamaz</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>Dosyalar yüklenmeye hazırlanıyor:</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>Dosya açılamadı:</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>Dosya boş:</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>Yükleme başarısız:</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>Dosya yüklemesi tamamlandı:</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>Geri bildirim gönderiliyor</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>Başarıyla gönderildi</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>Gönderilemedi:</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>Bu sistemde dosya seçici yok.</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>Kamera kalibrasyon dosyası alınamadı: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>Otomatik odak parametreleri kalibre edilmemiş: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>Yüklenecek kamera kalibrasyon yapılandırması yok</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>Çevrimdışı sabit odak yapılandırması alınamadı: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>Kamera kalibrasyonu</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>Kamera parametreleri</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>Odak kalibrasyonu</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>Odak parametreleri</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>Lazer kafası kalibrasyonu</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>Alan merceği kalibrasyonu</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>Kamera hizalama</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>Yüzey kalibrasyonu</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Yalnızca ağa bağlı oymacılar desteklenir</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>Cihaz bilgisi alınamadı: </translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>Hata kodu: %1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>SN yazılamadı; odak parametreleri yazılmadı</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>SN yazılamadı; kamera parametreleri yazılmadı</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>Yazma başarısız</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Kamera ayar dosyası boş</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Kamera kalibrasyon verileri yüklenmedi</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>Arşiv oluşturulamadı</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>Arşiv okunamıyor</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>Dosya yüklenirken ağ hatası: %1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Dosya yükleme başarısız: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Dosya yüklendi, ancak sunucu adresini vermedi</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Dosya bildirilirken ağ hatası: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Dosya bildirilemedi: %1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>Kamera kalibrasyonu yazılamadı</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>Çevrimdışı odak ayarı bulunamadı</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>Çevrimdışı odak ayarları geçersiz: </translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>Çevrimdışı odak ayarları yazılamadı</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>Kamera kalibrasyonu alınamadı</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Hata kodu: %1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>Çevrimdışı odak ayarları alınamadı</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>Otomatik odak parametreleri geçersiz</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>QM44 odak ayarları okunamadı (JSON nesnesi değil)</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>QM44 odak ayarları güncellendi olarak işaretlenmemiş (updateTime boş veya yok)</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>Çevrimdışı odak ayar dosyası boş</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>IoT ayarları alınamadı</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>Sunucu ayarları alınamadı</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>IoT raporu başarısız: </translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>Ayar raporu başarısız: </translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>IoT fabrika sıfırlaması başarısız: </translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>Cihazın fabrika ayarlarına sıfırlanması başarısız</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>YAML dosyası bozuk; gerekli parametrelerin tümü okunamadı</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>Parametre denetimi başarısız: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>Odak ayar dosyasının biçimi yanlış</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>Ürün yazılımı yükleme</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation>(işlem sürüyor)</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>Lütfen önce cihazı bağlayın</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1. Üretim kodlarının yazılması</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN kodu</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>Elle veya barkod okuyucuyla girin</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Yazıldı</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>Yazılmadı</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>DN kodu</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2. Cihaz bilgileri</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>SN yaz</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Cihaz kalibrasyonu</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>Bulut platformu veri eşitleme</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>IoT bildirim durumu:</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Yüklendi</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Yüklenmedi</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>Yapılandırma bildirim durumu:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Fabrika ayarlarına dön</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Veri yükle</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>Cihaz ve buluttaki kayıtlar fabrika durumuna döndürülecek. Devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>Ürün yazılımı güncellemesi</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>Ürün yazılımı güncelleniyor. Makineyi bağlı ve açık tutun.</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>Ürün yazılımı güncellendi.</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>Ürün yazılımı güncellenemedi. Makine önceki ürün yazılımıyla çalışmaya devam ediyor.</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>Makineniz için yeni bir ürün yazılımı hazır (şu anki sürüm: %1). Şimdi güncellensin mi?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>İndirilen ürün yazılımı indirildikten sonra bu bilgisayarda değiştirildiği için gönderilmedi. Lazer makinesi mevcut yazılımını korur; paket makine bir sonraki bağlanışında yeniden indirilir.</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>Oyma makinesi yeni yazılımı yazıyor ve artık duramaz. Açık ve bağlı tutun; bu pencere kapatılabilir, güncelleme devam eder.</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>Yazılım güncellemesi iptal edildi. Oyma makinesi önceki yazılımını korur.</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>Oyma makinesi yeni yazılımı yazarken yanıt vermeyi bıraktı. Kapatıp yeniden açın ve bağlayın; açılmazsa USB üzerinden güncelleyin.</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>Oyma makineniz için %1 yazılımı hazır (şu an %2). Şimdi güncellensin mi?</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>ayrıntı yok</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>Zaman aşımı: medya hizmeti yanıt vermedi.</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>Zaman aşımı: yapılandırma hizmeti yanıt vermedi.</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>Zaman aşımı: cihaz yönetimi hizmeti yanıt vermedi.</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>Zaman aşımı: alarm hizmeti yanıt vermedi.</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>Elle hareket hedef konuma ulaşmadı.</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>Kamera pozlaması ayarlanamadı.</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>Odak gösterge noktası algılanmadı.</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>Kamera fotoğraf çekemedi.</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>Çevrimdışı otomatik odaklamada bilinmeyen hata.</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>Çevrimdışı otomatik odaklama: makinenin kapağı kapalı değil.</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Donanım sınırı tetiklendi. Makine ani duruşta konumunu kaybetmiş olabilir; yeniden sıfırlama şiddetle önerilir.</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Hareket sırasında sıfırlandı. Makine ani duruşta konumunu kaybetmiş olabilir; yeniden sıfırlama şiddetle önerilir.</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>Bilinmeyen hata kodu: %1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>Donanım sınır anahtarı tetiklendi. Makine hemen durdu ve konumu büyük olasılıkla kayboldu; yeniden referansa gönderin.</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>Hareketin hedefi makinenin hareket alanının dışında (yazılım sınırı). Konum korundu; alarmın kilidi açılabilir.</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>Denetleyici hareket sırasında sıfırlandı. Konumuna güvenilemez ve adım kaybı olabilir; yeniden referansa gönderin.</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>Prob başarısız: prob, prob döngüsü başlamadan önce beklenen durumda değildi.</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>Prob başarısız: prob, programlanan mesafe içinde iş parçasına değmedi.</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>Referans başarısız: referans döngüsü çalışırken sıfırlandı.</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>Referans başarısız: referans döngüsü sırasında güvenlik kapağı açıldı.</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>Referans başarısız: geri çekilme sınır anahtarını serbest bırakmadı. Kablolamayı kontrol edin veya geri çekilme mesafesini artırın.</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>Referans başarısız: arama mesafesi içinde sınır anahtarı bulunamadı. Kablolamayı veya azami hareket mesafesini kontrol edin.</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>Referans başarısız: çift motorlu eksenin ikinci sınır anahtarı bulunamadı.</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>Denetleyici, anlamı bilinmeyen %1 alarmını verdi.</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>Bir G-code sözcüğünde harf yok.</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>Bir G-code sözcüğünün değeri eksik veya geçerli bir sayı değil.</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>&apos;$&apos; sistem komutu tanınmıyor veya desteklenmiyor.</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>Pozitif değer beklenen yerde negatif bir değer verildi.</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>Denetleyici ayarlarında ana konuma dönüş etkin değil.</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>Adım darbesi süresi 3 mikrosaniyeden uzun olmalıdır.</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>Denetleyicinin EEPROM’u okunamadı; ayarları varsayılanlara sıfırlandı.</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>Bu &apos;$&apos; komutu yalnızca denetleyici boştayken çalışır.</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>Denetleyici alarm durumundayken veya manuel hareket sırasında G-code kilitlidir. Önce kilidi açın ya da ana konuma döndürün.</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>Yazılımsal sınırlar için ana konuma dönüşün etkin olması gerekir.</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>Satır, denetleyicinin kabul ettiğinden uzun; çalıştırılmadı.</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>Bu ayar, adım hızının denetleyicinin desteklediği değeri aşmasına neden olur.</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>Güvenlik kapısının açık olduğu algılandı.</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>Derleme bilgisi veya başlangıç satırı kaydedilemeyecek kadar uzun.</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>Manuel hareketin hedefi makinenin hareket alanının dışında; hareket yok sayıldı.</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>Manuel hareket komutunda &apos;=&apos; yok veya manuel harekette kullanılamayan G-code var.</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>Lazer modu PWM çıkışı gerektirir.</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>Blokta desteklenmeyen veya geçersiz bir G-code komutu var.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>Blokta aynı modal gruptan birden fazla G-code komutu var.</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>İlerleme hızı ayarlanmadı.</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>Bloktaki bir G-code komutu tamsayı değer gerektiriyor.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>Blokta eksen sözcükleri kullanan birden fazla G-code komutu var.</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>Blokta bir G-code sözcüğü tekrarlanıyor.</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>Blokta, eksen sözcüğü gerektiren bir komut için eksen sözcüğü yok.</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>Satır numarası geçersiz.</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>Bir G-code komutunda gerekli bir değer sözcüğü eksik.</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>G59.x iş koordinat sistemleri desteklenmiyor.</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 yalnızca G0 ve G1 hareket modlarıyla kullanılabilir.</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>Blokta hiçbir komutun veya modal durumun kullanmadığı eksen sözcükleri var.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>G2 ve G3 yayları düzlemde en az bir eksen sözcüğü gerektirir.</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>Hareket komutunun hedefi geçersiz.</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>Yay yarıçapı geçersiz.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>G2 ve G3 yayları düzlemde en az bir ofset sözcüğü gerektirir.</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>Blokta hiçbir şeyin kullanmadığı değer sözcükleri var.</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>G43.1 takım boyu ofseti takım boyu eksenine atanmamış.</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>Takım numarası denetleyicinin desteklediğinden büyük.</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>Denetleyici bu numaranın anlamını bildirmedi.</translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
</context>
<context>
    <name>GuideVideoWindow</name>
    <message>
        <source>Beginner&apos;s guide</source>
        <translation>Başlangıç kılavuzu</translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation>Kılavuz videosu indirilemedi. Bir sonraki başlatmada yeniden denenecek.</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>Kılavuz videosu kontrol ediliyor...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>Kılavuz videosu indiriliyor: %1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>Oyma makinesi fotoğraf göndermedi. Bağlı ve açık olduğunu kontrol edip fotoğrafı yeniden çekin.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>Oyma makinesinin fotoğrafı okunamadı. Yeniden çekin; hata sürerse makineyi kapatıp açın.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>Oyma makinesinin fotoğrafı zamanında gelmedi. Bağlantıyı kontrol edip fotoğrafı yeniden çekin.</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>İş yüklenemedi: %1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>Çerçeve yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>Çerçeveleme başlamadı: %1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>İş sırasında makineyle bağlantı kesildi: iş yarıda kaldı. İşi yeniden başlatmadan önce makineyi kontrol edin.</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>İş duraklatılamadı: %1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>İş sürdürülemedi: %1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>İş durdurulamadı: %1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>Lazer açılamadı: %1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>Lazer kapatılamadı: %1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>Çerçeveleme durdurulamadı: %1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>Resim kırpma</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Serbest</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>Kırpılan resim eklenemedi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>Kırpma oranı</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>Kırpma boyutu</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Gen.</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>Oran serbest</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>Oranı serbest bırak</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Yük.</translation>
    </message>
</context>
<context>
    <name>ImageEditTool</name>
    <message>
        <source>Background removal is already running</source>
        <translation>Arka plan kaldırma zaten çalışıyor</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>Yüklü resim yok</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>Arka plan kaldırmayı kullanmak için lütfen oturum açın</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>Arka plan kaldırılamadı</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>Resim kütüphanesi</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>Temel şekiller</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Hayvanlar</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Bitkiler</translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation>Meyve ve sebzeler</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Yiyecekler</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Desenler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>Dekoratif çerçeveler</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Resim içe aktarıldı</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Resim içe aktarılamadı</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation>En popüler</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>En yeni</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Ada göre ara</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>Kütüphane henüz indirilmedi.</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>Eşleşen çizim yok.</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>Resimlerim</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>İçe aktar: %1</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>Otomatik odak kalibrasyon aracı</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>Kalibrasyon parametreleri hatalı, lütfen yeniden kalibre edin!</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>Geçerli kamera türü:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Pozlama</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Lütfen 1–1000 arası bir değer girin</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>Işığı kapatmak, initZ’yi başlatmak ve pozlamayı ayarlamak için “Ayarla” düğmesine tıklayın</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>Dolgu ışığı işlem boyunca kapalı kalır, lütfen kapağı kapalı tutun!</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1. Kalibrasyon</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Kalınlık:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>Kalibrasyon dosyası oluştur</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2. Çevrimiçi odaklama</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Çevrimiçi odaklama</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3. Yml düzeltmesi</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Yml düzeltmesi</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4. Ürün yazılımına yaz</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>Ürün yazılımına yaz</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation>İş başlatılmadı</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>İşlenecek bir şey yok: çıktısı alınan hiçbir katmanda şekil yok.</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>Çalışma alanının içinde şekil yok.</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>İşlenecek bir katmanın gücü, hızı veya geçiş sayısı yok.</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>İş hazırlanamadı.</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>Zaten bir iş hazırlanıyor.</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>Makine işi kabul etmedi.</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>Çerçevelenecek bir şey yok</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>Çıktısı alınan bir katmana şekil ekleyin, ardından yeniden çerçeveleyin.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Çerçevele</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Dış hat</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>Sabit dikdörtgen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Tekrarla</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>Genişlik × yükseklik (mm)</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>Çerçevelemeye devam et</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>İş</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>Çalışma alanının dışında</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>Tasarımın bazı bölümleri çalışma alanının dışında ve işlenmeyecek.
Yine de işlensin mi?</translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>%n hatayla bitti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation>Mutlak koordinatlar</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>İş başlangıç noktası</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>Tasarımın lazer kafasının durduğu yerden başlayan noktası</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Geçerli konum</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Shift: beş adım; Ctrl: adımın beşte biri</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>Adım (mm)</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>İlerleme (mm/min)</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>Orijine git</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana konum</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>İş koordinatlarını sıfırla</translation>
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
        <translation>Z ana konum</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Z eksenini ana konuma döndür</translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>Katmanlar</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>Katman ekle</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>Geçerli katmanı yukarı taşı</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>Geçerli katmanı aşağı taşı</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>Geçerli katmanı ve şekillerini sil</translation>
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
        <translation>Katman %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>Fazladan kesim</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>Kesim ofseti</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Aşırı tarama</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>Dolgu aralığı</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Dolgu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kesim</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>Bu katmanı işle</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>Bu katmanı tuvalde göster</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>Bu katman işlenirken hava desteği</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>Fazladan kesim, kesim ofseti, aşırı tarama ve dolgu aralığı</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Power %</source>
        <translation>Güç %</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Geçiş</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Ağ hatası. Lütfen daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>Kullanıcı bilgileri alınamadı: </translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>Oturum açmayı web tarayıcınızda tamamlayın; program oradan devralır.</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>Hesabınızda web tarayıcınızda oturum açın.</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Web ile oturum aç</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Parolanızı mı unuttunuz?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Kaydol</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>İçe aktarılan tasarım çalışma alanından büyük. Sığacak şekilde küçültülsün mü?</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 artık mevcut değil</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>Çalışma alanında işlenecek şekil yok.</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>Tuval sınırının dışında kalan kesimler yok sayılacak. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>G-code oluşturma hâlâ sürüyor; biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G-code %1 konumuna kaydedildi</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>G-code %1 konumuna yazılamadı</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Son açılanlar</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Listeyi &amp;temizle</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;İçe aktar...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>G-code’u &amp;dışa aktar...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>G-code’u dışa aktar</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Önizleme...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>Aya&amp;rlar...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>Ye&amp;rinde yapıştır</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Çoğalt</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>Seçimi ka&amp;ldır</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>&amp;Başlangıç kılavuzu...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>&amp;Buluta kaydet...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>&amp;Geri bildirim...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Güncellemeyi denetle</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 kullanılabilir. İndirme sayfası açılsın mı?</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>Güncelleme notları:</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>Bu en son sürüm!</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>Güncelleme denetimi başarısız: güncelleme hizmetine ulaşılamıyor.</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>&amp;Güncellemeleri denetle...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G kodu %1 konumuna kaydedildi. Tahmini süre: %2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>Tasarım %1 konumuna kaydedildi</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>Tasarım %1 konumuna kaydedilemedi</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1. Tahmini süre: %2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>Otomatik Malzeme Tanıma</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>Tablada “%1” malzemesi (kod %2) bulundu. Ayarları kullanılsın mı?</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>Geçerli katman için</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>Tüm katmanlar için</translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation>Malzemelerim</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Malzeme</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Standart dışı</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>Tüm katmanlar</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>Yeni malzeme…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Düzenle…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>Metal ve mavi ışık</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>Mavi (diyot) lazer, parlatılmış veya ayna gibi metali işaretleyemez; yansıyan ışın lazere zarar verebilir. Kaplamalı veya eloksallı bir yüzey kullanın ya da yüzeyi önce spreyleyin.</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>İşleme parametreleri geçerli cihaza göre otomatik doldurulsun mu?</translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>Malzeme buluttan silinemedi: %1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>Malzeme bulutta güncellendi</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>Bulut değiştirilen malzemeyi reddetti</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>Değiştirilen malzeme buluta ulaşamadı</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>Güç, %1 için 0 ile 100 arasında bir yüzde olmalıdır.</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>Hız, %1 için 0’dan büyük olmalıdır.</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>Geçiş sayısı, %1 için 1 ile 100 arasında bir tam sayı olmalıdır.</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>Malzemeye bir ad verin.</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>Kalınlığı mm olarak girin veya standart dışı olarak işaretleyin.</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>En az bir lazer gücü için ayar ekleyin.</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>Her satırın bir lazer gücü olmalıdır, örneğin 10W.</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>%1 lazer gücü için iki satır var.</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>%1 için bir kesim veya kazıma ayarı girin.</translation>
    </message>
    <message>
        <source>cutting</source>
        <translation>kesim</translation>
    </message>
    <message>
        <source>engraving</source>
        <translation>kazıma</translation>
    </message>
</context>
<context>
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation>Çizgi</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Dolgu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kesim</translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation>Malzeme Testi</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>Malzeme testi</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>Satırlar (hız)</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>Sütunlar (güç)</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>Aralık (mm)</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>Güç % başlangıç, bitiş</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>Hız (mm/min) alt, üst</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>Duruştan sonra bekleme gecikmesi (ms)</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>Köşe sapması (mm)</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>Lazer modu (1 açık, 0 kapalı)</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>X mm başına adım</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Y mm başına adım</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Z mm başına adım</translation>
    </message>
    <message>
        <source>X maximum rate (mm/min)</source>
        <translation>X azami hız (mm/dk)</translation>
    </message>
    <message>
        <source>Y maximum rate (mm/min)</source>
        <translation>Y azami hız (mm/dk)</translation>
    </message>
    <message>
        <source>Z maximum rate (mm/min)</source>
        <translation>Z azami hız (mm/dk)</translation>
    </message>
    <message>
        <source>X acceleration (mm/s²)</source>
        <translation>X ivme (mm/s²)</translation>
    </message>
    <message>
        <source>Y acceleration (mm/s²)</source>
        <translation>Y ivme (mm/s²)</translation>
    </message>
    <message>
        <source>Z acceleration (mm/s²)</source>
        <translation>Z ivme (mm/s²)</translation>
    </message>
    <message>
        <source>read from the engraver</source>
        <translation>gravür makinesinden okundu</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>burada değiştirildi</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>modelin değeri</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>Resmi sil</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>&quot;%1&quot; resimlerinizden silinsin mi?</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>Resim silinemedi: %1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Resim içe aktarıldı</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Resim içe aktarılamadı</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>Henüz kendi resminiz yok.</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>Kendi resimlerinizi görmek için oturum açın.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 sil</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation>Ofset</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>Mesafe (mm)</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Köşeler</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Yuvarlak</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Keskin</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation>Resim %1 × %2 piksel, bir oyma makinesinin yakabileceğinden fazla: en fazla %3 megapiksel ve kenar başına %4 piksel olan resimler içe aktarılabilir</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1, %2 MiB&apos;tan büyük</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>Orijinal görüntü</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri tonlama</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Siyah beyaz</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>Sıva</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Keskinlik</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>Keskinleştirme miktarı</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Ters çevir</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>Çözünürlük (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>Dolgu aralığı (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Aşırı tarama</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>Minimum güç (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>Beyazın kazındığı güç; yalnızca Gri tonlama modunda</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>Görüntü ayarlarını göster</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>Görüntü ayarlarını daralt</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>Görüntünün kenarlarının ne kadar keskinleştirileceği; hiç için 0</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>Boşta hareket yolu</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Süre: %1</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>tahmin ediliyor…</translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation>%1 inç</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Cutting: %1, %2</source>
        <translation>Kesim: %1, %2</translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation>Boş hareket: %1, %2</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Katman %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>G-code’u dışa aktar</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Proje aç</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projeyi kaydet</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>G-code dosyası (.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>SVG, DXF veya resim dosyası</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>Proje dosyası (.vnx)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Gözat…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>G-code dosyaları (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG, DXF ve resimler (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>Proje dosyaları (*.vnx)</translation>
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
        <translation>Bu metin ayarları aralığın dışında</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inç</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>Uzunluk birimi</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Gen.</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>Genişlik ve yükseklik oranını koru</translation>
    </message>
    <message>
        <source>H</source>
        <translation>Yük.</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Yarıçap</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>Milimetre cinsinden köşe yarıçapı</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Katman</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Metin boyutu</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Harf aralığı</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Satır aralığı</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>Akıllı dekupe</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>Resim kırpma</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>Otomatik odaklama başarısız, hata kodu %1,</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>1 ile 1000 arası girin</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>Pozlama ayarlandı</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>Pozlama ayarlanamadı: %1 (Kod: %2)</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>Işık kapatıldı</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>Işık kapatılamadı: %1 (Kod: %2)</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>Fotoğraf çekildi</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>Fotoğraf çekilemedi: %1 (Kod: %2)</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibre edildi</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Nokta algılanmadı</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Ayar dosyası okunamadı</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>Bozulma düzeltme hatası</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Dahili hata</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>Önce her kalınlığı kalibre edin</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>Kalibrasyon dosyası oluşturuldu</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>Uydurma hatası çok büyük</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>Ayarlar okunamadı</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>Kalibrasyon başarısız (Kod: %1)</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Yüklendi</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Yükleme başarısız</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>Odağı, makinenin ekranından Z eksenini çok seviyeli odak çubuğuyla hareket ettirerek ayarlayın!</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>Odaklamadan sonra Z değeri okunamadı!</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>YML dengelemesi tamamlandı</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>YML dengelemesi başarısız (Kod: %1)</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>Önce çevrimiçi odaklamayı çalıştırın</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>Geçersiz kalibrasyon numarası</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Geçersiz giriş</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>Bağlı cihaz yok</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>Cihaz bağlantısı hazır değil</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>Fotoğraf okunamadı</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>%1 resmi kaydedilemedi</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>offlineAutoFocus.yml kalibrasyon dosyası yok</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>offlineAutoFocus.yml kalibrasyon dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>Odaklama sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>Geçerli Z değeri okunamadı!</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>Lazer kafası kalibrasyonunun %1. adımı başarılı</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>Lazer kafası kalibrasyonunun %1. adımı başarısız; hata kodu: %2, hata mesajı: %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>Otomatik odak kalibrasyonu başarılı!</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>Otomatik odak kalibrasyonu başarısız!</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>Otomatik odaklama başarılı!</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>Otomatik odaklama başarısız!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>QM44 kalibrasyonu</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>Lütfen yapılacak kalibrasyonu seçin</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>Kalibrasyon başlatılıyor...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>İşlem sürüyor...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Kalibrasyonu başlat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Kalibre ediliyor...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>Odaklanıyor...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>Otomatik odak kalibrasyonu</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>Otomatik odak</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>Anlık ilerleme</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>Ana konuma dönüş</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>İş bitti </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>İş hatası!!! </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>Yeniden kesimi aç</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>Yeniden kesimi kapat</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>Yeniden kesim bitti </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>Makine konumunu bildirmedi</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>Makinenin bildirdiği konum okunamadı</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>Bu makinede A ekseni hareket ettirilemez</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>Makine hareketi kabul etmedi</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>Makine ana konuma dönmedi</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>makine yanıt vermedi</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>makine reddetti (hata %1, sonuç %2)</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>İş başlamadı: %1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>İş 1 hatayla bitti </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>İş %1 hatayla bitti </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>Oyma makinesi yanıt vermiyor.</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>%1 sürdü</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>%1 sürdü, tahmin %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>Yükleme başarısız: </translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>Video kod çözücüsü açılamadı</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>Ses kod çözücüsü açılamadı</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>Ses yeniden örnekleyici kurulamadı</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Kaydedilmemiş değişiklikler</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>Tasarımda kaydedilmemiş değişiklikler var. Önce kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Milimetre</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>İnç</translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation>Izgara aralığı (mm)</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>Tıklama toleransı (piksel)</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>Ok tuşu adımı (mm)</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>Yalnız ok tuşu</translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation>Ctrl ile</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>Shift ile</translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation>Yol planlama</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>Yakından uzağa</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>İçeriden dışarıya</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>Katmanlara göre</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>Yalnızca seçimi işle</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>Etkinleştirildiğinde yalnızca seçili şekil işlenir</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>Aynı araçla çizmeye devam et</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>Program günlüklerini sakla</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Çökme raporlarını gönder</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>Ş&amp;ekil</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Grupla</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>Grubu &amp;çöz</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>&amp;Birleştir</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>Ü&amp;sttekini çıkar</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>&amp;Alttakini çıkar</translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation>&amp;Kesişim</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>&amp;Dışla</translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation>Açık konturları ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>Parça&amp;lara böl</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>Düğümleri düz&amp;enle</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>&amp;Ofset...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>Di&amp;zi...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>&amp;Malzeme testi...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>Akıllı dekupe</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>Dekupe edilen resim eklenemedi</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>Arka plan kaldırılamadı: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>Sihirli değnek</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Silgi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Silgi boyutu</translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation>Renk toleransı</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>Yapay zekâ ile otomatik dekupe</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>Arka planı kaldırmak için oturum açın</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>Orijinal resim</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>Lütfen önce kamerayı bağlayın</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>Lütfen önce bir şablon seçin!</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>Seçilen alan aralığın dışında!</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>Seçilen alan doldurulacak şeklin tamamını içermiyor!</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>Lütfen önce bir fotoğraf çekin!</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>Dolgu hizmeti örneğe benzeyen iş parçası bulamadı. Ağ bağlantısını ve çerçevelenen örneği kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>Eşleştirme sonucu hatası. Lütfen yeterli aydınlatma sağlayın ve nesneler arasında mesafe bırakın!</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>Şablonda nesne bulunamadı, lütfen seçim konumunu kontrol edin!</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>Eşleştirme başarısız oldu, lütfen arka plan renginin çok benzer olup olmadığını kontrol edin!</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Akıllı dolgu</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>Fotoğraf çek</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Sonraki adım</translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation>Bir grafik ekledim, doğrudan seç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>Bulut modeli</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Yerel model</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>Akıllı dolgu sürüyor, lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>Adım 1: İş parçalarını tablaya koyun ve fotoğraf çekin</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>Adım 2: Tasarımı fotoğraftaki iş parçalarından birine yerleştirin</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>Adım 3: Örnek malzemeyi seçin ve doldurun</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>Kesilmeyen yerleri yeniden kes</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>Yeniden kesim programı hazır. İş parçasını yerinden oynatmadan başlatın.</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>Makine tam kesilmemiş olabilecek yerleri bildiriyor…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>Yeniden kes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>Resmi vektörleştir</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Gürültüyü yok say</translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>Dosya yüklenemedi: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Yalnızca ağa bağlı oymacılar desteklenir</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>Cihaz bilgisi alınamadı: %1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>Cihaz bilgisi alınamadı, hata kodu: %1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>Cihazın adresi yok</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>Kamera ayar dosyası indirilemedi</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Kamera ayar dosyası boş</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Kamera kalibrasyon verileri yüklenmedi</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>ZIP dosyası oluşturulamadı</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>ZIP dosyası okunamıyor</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>Yükleme yanıtı geçerli JSON değil</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>Yükleme yanıtının biçimi yanlış</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>Yükleme yanıtında adres yok</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Dosya bildirilirken ağ hatası: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Dosya bildirilemedi: %1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>Odak ayar dosyası indirilemedi</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>Odak ayar dosyası boş</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>Odak dosyası indirilemedi</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>Odak dosyası bildirilemedi</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>Otomatik Odak Verisi Onarımı</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>Lütfen doğru kalınlığı girin.</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>Makine, kapağı kapalı olarak hazır durumda olmalıdır.</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>Kalibrasyon parametreleri hatalı. Lütfen yeniden kalibre edin</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>Çevrimiçi odaklama başarısız</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Çevrimiçi Odaklama</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>Mesafe Düzeltmesi</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>Parametreleri Güncelle</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>Her kalınlıktaki levhayı sırayla lazer kafasının altına yerleştirip kalibre edin.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrasyon</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation>Odaklama çubuğu en keskin şekilde işlenene kadar Z eksenini makinenin ekranından hareket ettirin, ardından düzeltmeyi uygulayın.</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>Düzeltilmiş parametreleri makineye gönderin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation>Otomatik odaklama başarısız, hata kodu</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>Lütfen 1 ile 1000 arasında bir pozlama değeri girin.</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>Ortam ışığı çok güçlü.</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>Işık şeridi kapatılamadı.</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>Kalibrasyon başarılı</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Nokta algılanmadı</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>Otomatik odak verisi okuma hatası</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>Görüntü düzeltme hatası</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>Görsel hesaplama hatası</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>Otomatik odak kalibrasyon parametresi hatası</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>Lütfen önce her kalınlığı kalibre edin.</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>Kalibrasyon dosyası başarıyla oluşturuldu.</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>Kalibrasyon yükseklik hatası çok büyük.</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Kalibrasyon başarısız</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>Yükleme başarılı</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Yükleme başarısız</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>Lütfen çok kademeli odaklama çubuğuna bakarak makinenin ekranından Z ekseni boyunca hareket ettirip odağı ayarlayın!</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>Odaklamadan sonra Z ekseni değeri alınamadı!</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>Mesafe düzeltmesi başarılı, lütfen &quot;İleri&quot; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>Mesafe düzeltmesi başarısız (Kod: %1)</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>Lütfen önce çevrimiçi odaklamayı çalıştırın.</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>oyma makinesinin kendi servisleri zamanında yanıt vermedi. Kapatıp açın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>kafa yerine ulaşmadı. Önünde engel olmadığını kontrol edin.</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>kameranın pozlaması ayarlanamadı.</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>odak noktası görülmedi. Levhanın kafanın altında ve kapağın kapalı olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>kamera fotoğraf çekmedi.</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>kapak açık. Kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>bir sınır anahtarına çarpıldı; kafanın konumu kaybolmuş olabilir. Makineyi başlangıç konumuna getirin.</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>oyma makinesi hareket halindeyken sıfırlandı; kafanın konumu kaybolmuş olabilir. Makineyi başlangıç konumuna getirin.</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>bilinmeyen bir hata (%1).</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>Oyma makinesinin kamerası fotoğrafı çekmedi. Makinenin bağlı olduğunu kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>Bu levha kalibrasyona ait değil.</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>Lütfen levhanın kalınlığını milimetre olarak girin.</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>Önce oyma makinesini ağ üzerinden bağlayın.</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>Oyma makinesinin bağlantısı henüz hazır değil. Biraz bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>Oyma makinesinin fotoğrafı okunamadı. Kamerasını hiçbir şeyin kapatmadığını kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>Fotoğraf bu bilgisayarda saklanamadı (%1). Boş disk alanını kontrol edin.</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>Odak verileri bu bilgisayarda yok. Onarımı yeniden başlatın.</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>Bu bilgisayardaki odak verileri okunamadı. Onarımı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>Odaklama hâlâ sürüyor; lütfen bekleyin.</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>Oyma makinesinin Z konumu okunamadı. Yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>%1 kaydedilemedi</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>SVG Oluşturucu</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>%1 içe aktarılamıyor</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>Ad / veya .. içeremez</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>Bu adda bir dosya zaten var</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Vektan istisnası</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>Kullanıcı arayüzü yüklenemedi. Lütfen programı yeniden kurun.</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>Ihlamur levhalar</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Köşe yarıçapı</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>Başarıyla silindi</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>Çizimde bir içe aktarmanın oluşturduğu katmandan daha çok renk var: bunlardan %1 tanesi en yakın rengin katmanına gitti</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 okunamıyor</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 bulunamadı</translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation>Tabladaki kod bir malzeme kodu değil.</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>%1 kodu için bilinen bir malzeme yok.</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>Malzeme hizmeti %1 kodu için okunamayan bir yanıt gönderdi.</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>Malzeme hizmeti %1 kodu için zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>%1 kodunun malzemesi alınamadı: %2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kamera ayarları</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>En fazla beş tabla tutulabilir</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>Lütfen bir tabla adı girin</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>Bu tabla zaten var</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>Parametreler içe aktarılamadı. Lütfen dosya biçimini kontrol edin</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>Kalibrasyon parametreleri içe aktarıldı</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>Kalibrasyon parametreleri dışa aktarıldı</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation>Tablalar…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>Malzeme kalınlığı aralıkları (mm)</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>Kalınlık aralığı çakışıyor, lütfen yeniden girin.</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibre edildi</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Kalibre edilmedi</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Geçti</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Geçmedi</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Kullan</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibre et</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Makineye Yaz</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>Makineden Oku</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Tablalar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation>Yeni tabla adı</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>Bu kayıt henüz kalibre edilmedi: önce lensi ve hizalamayı kalibre edin.</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>Kamera kalibrasyonu (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>Yazma tamamlandı: %1</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>Yazma başarısız: lütfen kalibrasyon parametrelerinin onaylandığını kontrol edin</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>Makineye yazma başarısız, lütfen bağlı olup olmadığını kontrol edin</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>Kalibrasyon makineden okunamadı</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>Kalibrasyon makineden okundu</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>Kamera Kalibrasyonu (Ürün Yazılımı)</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Kamera Kalibrasyonu</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Lütfen önce kamerayı bağlayın</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>%1 numaralı fotoğrafta kalibrasyon kartı bulunamadı</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>Lens kalibrasyonu tamamlandı</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>Lens kalibrasyonu başarısız</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Pozlama</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Puan %1</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Görüntü Al</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Makineye Yaz</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Görüntü al</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>Kalibrasyon makineye yazılamadı</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>Kalibrasyon makineden geri okunamadı</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>Kalibrasyon makinede saklandı</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Kullanmak için lütfen kamerayı ve cihazı bağlayın!</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>Noktalar sırayla tıklanmadı, lütfen sıfırlayıp yeniden tıklayın</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>Hizalama hesaplanamadı, lütfen fotoğrafı yeniden çekin</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>Kamera kalibrasyonu tamamlandı</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. Lens</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. Hizalama</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>Kalibrasyon kartını indir</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Sonraki adım</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>Deseni işleyin, fotoğrafını çekin, ardından dört işaretine sırayla çift tıklayın: 1 sol üst, 2 sağ üst, 3 sağ alt, 4 sol alt. Sağ tık son işareti geri alır.</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>Deseni işle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>Hizalama yüksekliği (mm)</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>İşaretler: %1 / 4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>Kamera bağlantısı başarısız: lütfen bir kamera seçin</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>Kamera yüklenemedi. Bunun nedeni yetersiz izinler olabilir. Lütfen programın kamerayı kullanma izni olduğunu ve kamerayı başka bir programın kullanmadığını kontrol edin.</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Lütfen önce kamerayı bağlayın</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Kullanmak için lütfen kamerayı ve cihazı bağlayın!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibre edildi</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Kalibre edilmedi</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Fotoğraf Çek</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Kamera Kalibrasyonu</translation>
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
        <translation>Fotoğraf alınamadı, lütfen kamera kalibrasyon kılavuzuna bakıp yeniden kalibre edin!</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamera ayarları</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>Bulut dosyası yükleniyor...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>Proje dosyası ile G-code’un toplam boyutu sınırı (50 MB) aşıyor. Şu anki toplam: %1, proje: %2, G-code: %3.</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>Proje dosyası yok veya boyutu 0.</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>Ağ isteği başarısız</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>Bu dosya adı zaten var, lütfen dosya adını değiştirin</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>Bulut dosyası yüklenemedi.</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>Buluta kaydedildi</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>Dosya yok: </translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Dosya açılamıyor</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Oturum açılmadı</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>Yüklenecek dosya açılamıyor</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>Ağ hatası: </translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>Sunucunun yanıtı okunamadı</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>Dosya yükleme başarısız: </translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Dosya yüklendi, ancak sunucu adresini vermedi</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Dosya yüklendi</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>Küçük resmi yapılacak tasarım yok</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>Küçük resim oluşturulamadı</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>Küçük resmin geçici dosyası oluşturulamadı</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>Küçük resim dosyası açılamıyor: </translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>Küçük resim yüklenirken ağ hatası: </translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>Küçük resim yüklendi, adres: </translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>Küçük resim yüklenemedi: </translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>G kodu yüklenemedi: tasarım yok</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>G kodu oluşturulamadı</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>G kodu oluşturulamadı: G kodu boş</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>G kodu yüklenemedi: geçici G kodu dosyası oluşturulamadı</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>G kodu yüklenemedi: oturum açılmadı</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>G kodu yüklenemedi: G kodu dosyası açılamıyor</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>G kodu yüklenirken ağ hatası: </translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>G kodu yüklendi</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>G kodu yüklenemedi: </translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>Buluta kaydedilirken ağ hatası: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>Bulutun kaydetme yanıtı okunamadı: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>Buluta kaydetme başarısız: </translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>Son dosya kaydedilirken ağ hatası: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>Bulutun son dosya yanıtı okunamadı: </translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>Son dosya kaydedilemedi: </translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>Son dosya kaydedildi, dosya kimliği: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>Buluta kaydetme başarısız: bir dosya adresi eksik</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>Oturum açılmadı: tasarım buluta kaydedilemiyor</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>Oturum açılmadı: son dosya kaydedilemiyor</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>Düğüm ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Düğümü sil</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Köşeye çevir</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Eğriye çevir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Düğüm düzenlemeden çık</translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation>Çizgi kazıma</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>Oturum açılmadı</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>Hesap alınırken ağ hatası: %1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>Hesap bilgisi okunamadı: %1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>Hesap alınamadı: %1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>Oturum açılmamış</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Ağ hatası. Lütfen daha sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>Yanıt verisi ayrıştırılamadı</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>Favorilere eklenemedi</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>Oturum açılmamış, lütfen önce oturum açıp yeniden deneyin</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Dosya mevcut değil</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>Dosya işlenemedi</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>Dosya açılamıyor:</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>Malzeme resmi buluta yüklenemedi</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Silinemedi</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>Alınamadı:</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>Kullanıcı bilgileri eksik</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>Kullanıcı klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>Bazı resimler indirilemedi</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>Resim verisi kaydedilemiyor</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>Sunucunun yanıtı okunamadı</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Dosya yükleme başarısız: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Dosya yüklendi, ancak sunucu adresini vermedi</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>Resim kitaplığının yanıtı okunamadı</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>Resim kitaplığa eklenemedi: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>Dosya yok: %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Dosya açılamıyor: %1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>Ağ isteği başarısız: %1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>Siliniyor, lütfen bekleyin</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Kaydetme başarısız</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Güncellendi</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>Kaydedildi, ancak liste yenilenemedi</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>Resim kimliği geçersiz</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>İndirme başarısız: %1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>Yerel dosya oluşturulamadı</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>Resim kaydedilemedi</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>Resim içe aktarılamadı</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation>Ekranı kapla veya geri yükle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>Sığdır</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>Kurtar</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>Son dosyanız kaydedilmemişti. Kurtarmak ister misiniz?</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Resim başarıyla eklendi</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>Dosya indiriliyor…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
</TS>
