<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation>AF-Kalibrierung</translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation>Der Fokustaster ist kalibriert.</translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation>Die Kalibrierung des Fokustasters ist fehlgeschlagen. Prüfen Sie die Platte unter dem Laserkopf und den Deckel und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation>Legen Sie eine ebene Platte unter den Laserkopf und schließen Sie den Deckel. Das Graviergerät kalibriert dann seinen Fokustaster.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation>Der Fokustaster wird kalibriert… Das Graviergerät beendet dies selbst, es kann von hier aus nicht gestoppt werden; dieses Fenster darf geschlossen werden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Anordnen</translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation>&amp;Links ausrichten</translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation>&amp;Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation>&amp;Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation>&amp;Oben ausrichten</translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation>&amp;Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation>&amp;Unten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation>&amp;Mittig ausrichten</translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation>Horizontal ver&amp;teilen</translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation>Vertikal verte&amp;ilen</translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation>Horizontal &amp;spiegeln</translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation>Vertikal s&amp;piegeln</translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation>Um 90° im Uhrzeigersinn &amp;drehen</translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation>Um 90° &amp;gegen den Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation>Mehrfachkopie</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Kreisförmig</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation>Zeilenabstand (mm)</translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation>Spaltenabstand (mm)</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>First angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation>Winkel zwischen den Kopien</translation>
    </message>
    <message>
        <source>Centre X, Y (mm)</source>
        <translation>Mittelpunkt X, Y (mm)</translation>
    </message>
</context>
<context>
    <name>AutoFocusButton</name>
    <message>
        <source>Autofocus</source>
        <translation>Autofokus</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation>Das eingesetzte Lasermodul hat keine Position für den Fokustaster.</translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation>Das Graviergerät hat einen Befehl der Fokussierung abgelehnt. Prüfen Sie, ob der Deckel geschlossen ist.</translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation>Zeitüberschreitung bei der Antwort auf die Anfrage</translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation>Autofokus fehlgeschlagen: Fehler im Algorithmus</translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation>Autofokus fehlgeschlagen: Der Lichtpunkt wurde nicht erkannt oder die Fokusebene liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation>Autofokus fehlgeschlagen: Fehler in den Eingabeparametern</translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation>Autofokus fehlgeschlagen: Die Fokusebene liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation>Autofokus erfolgreich</translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation>Autofokus fehlgeschlagen</translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation>Der Laserkopf fokussiert. Lassen Sie den Deckel geschlossen.</translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation>Dieses Fenster schließt sich in %1 s.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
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
        <translation>Bitte verbinden Sie Kamera und Gerät, um sie zu verwenden!</translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation>Die aktuelle Version der Kamerakalibrierparameter ist veraltet, was bei der Nutzung zu Abweichungen führen kann. Bitte kalibrieren Sie neu</translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation>Das Graviergerät meldet weder Seriennummer noch Gerätenummer, daher kann seine Kamerakalibrierung fehlschlagen. Bitte lassen Sie sie auf das Graviergerät schreiben.</translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>Kopieren und einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation>Zu einer Gruppe zusammenfassen</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation>Knoten bearbeiten</translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation>Zur Bildbibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Konturen extrahieren</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Bild erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation>Das Bild konnte nicht hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation>Bild nachzeichnen</translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation>In der Cloud speichern</translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation>Eine Cloud-Speicherung läuft noch</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation>Entwurf wird vorbereitet…</translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation>Der Entwurf konnte für das Hochladen nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation>Der Entwurf wurde nicht in der Cloud gespeichert</translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation>Name in der Cloud</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation>Graviergerät</translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation>Suche nach %1…</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation>Graviergeräte im Netzwerk suchen</translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation>Suche nach Graviergeräten…</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>Laserleistung</translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation>Unter %1 hat kein Graviergerät geantwortet.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation>Graviergerät angeschlossen</translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation>Das Graviergerät ist über das Netzwerk verbunden und jetzt auch über USB.
Zur USB-Verbindung wechseln?</translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation>Oberer Schwellenwert</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Rauschen ignorieren</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Glätte</translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation>Konturen extrahieren</translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation>Das Material konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation>Dicke (mm)</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Sonderdicke</translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation>Je Laserleistung: Leistung %, Geschwindigkeit mm/min und Durchgänge</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation>Gravieren</translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation>Laserleistung hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation>Material löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation>Das Bild konnte nicht kopiert werden; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation>Zeitüberschreitung beim Hochladen des Bildes; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation>Das Bild ist hochgeladen.</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation>Wird hochgeladen…</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation>Formen auswählen und transformieren</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation>Ansicht verschieben</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation>Polygon zeichnen</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation>Pfad Punkt für Punkt zeichnen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation>Text platzieren</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation>Abstand messen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation>Umriss entlang einer Linie teilen</translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation>Seitenzahl des Polygons</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation>Gesamten Arbeitsbereich anzeigen</translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>Firmware aufspielen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation>Zeichnungen aus der Bildbibliothek</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Intelligentes Füllen</translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation>Eine Kopie des Designs auf jedes gleiche Werkstück im Kamerafoto setzen</translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation>Auftrag gestartet </translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation>Rahmen gestartet </translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation>Auftrag pausiert</translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation>Auftrag fortgesetzt</translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation>Rahmen fortgesetzt</translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation>Auftrag gestoppt</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>Abfrage Nachschneiden ein/aus:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>Abfrage Geschwindigkeit und Leistung für das Nachschneiden:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Auftrag beendet </translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation>Bitte geben Sie den Umfang oder Durchmesser des Materials ein</translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation>Deckel offen</translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation>Der Deckel ist offen. Das Graviergerät hält den Auftrag an, bis er geschlossen ist.</translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation>Fehler des Graviergeräts</translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation>Alarm des Graviergeräts</translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation>Referenzfahrt fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation>Das Graviergerät hat eine Zeile des Auftrags mit Fehler %1 abgelehnt: %2
Weitere Fehler dieses Auftrags werden gezählt und am Ende gemeldet.</translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation>Das Graviergerät hat einen Befehl mit Fehler %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation>Auftrag mit Fehlern beendet</translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation>Der Auftrag wurde mit 1 Fehler beendet.</translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation>Der Auftrag wurde mit %1 Fehlern beendet.</translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation>Graviergerät antwortet nicht</translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation>Das Graviergerät antwortet nicht mehr und wurde getrennt; ein laufender Auftrag wurde angehalten. Prüfen Sie Kabel und Stromversorgung und verbinden Sie es erneut.</translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation>Dauer: %1.</translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation>Dauer: %1, geschätzt %2.</translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation>Der Auftrag ist fertig.</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation>Per Klick positionieren</translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation>Klicken Sie auf die Arbeitsfläche, um den Laserkopf dorthin zu fahren</translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation>Laser aus</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Laser ein</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation>Die Neigungsdaten sind auffällig: Das Graviergerät wurde bewegt oder erschüttert.</translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation>Auf der Speicherkarte befindet sich keine G-Code-Datei.</translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation>Es wurde kein Luftstrom erkannt.</translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation>Es wurde eine Flamme erkannt.</translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation>Die Linse ist verschmutzt.</translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation>Die Temperatur des Lasermoduls ist hoch.</translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation>Der Luftdrucksensor arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation>Der Flammensensor arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation>Der Linsensensor arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation>Das Lasermodul hat keinen LD-Temperatursensor.</translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation>Der LD-Sensor hat einen Kurzschluss.</translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation>Die CPU-Temperatur des Lasermoduls ist zu hoch.</translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation>Die CPU-Temperatur der Hauptplatine ist zu hoch.</translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation>Der Deckel ist offen. Schließen Sie ihn, bevor Sie starten, den Rahmen fahren oder den Kopf bewegen.</translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation>Der Deckel ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation>Der Regelkreis der Luftpumpe arbeitet fehlerhaft.</translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation>Der Laserkopf hat einen Endschalter erreicht. Setzen Sie das Gerät zurück oder fahren Sie den Kopf weg.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation>Der Luftdruck ist auffällig. Prüfen Sie den Schlauch der Luftpumpe.</translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation>Das Lasermodul ist überhitzt.</translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation>Das Graviergerät ist geneigt und hat angehalten.</translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation>Es ist die falsche Feldlinse oder der falsche Laser eingebaut.</translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation>Stecken Sie den USB-Schlüssel des Graviergeräts ein.</translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation>Das Graviergerät meldet Fehler %1.</translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation>Referenzfahrt fehlgeschlagen. Prüfen Sie, dass nichts den Laserkopf blockiert, und wiederholen Sie die Referenzfahrt.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation>Der Anschluss des Graviergeräts wurde nicht gefunden. Prüfen Sie das Kabel.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation>Der Anschluss des Graviergeräts wird von einem anderen Programm belegt, oder der Zugriff ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation>Der Anschluss des Graviergeräts ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation>Das Graviergerät wurde abgesteckt.</translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation>Der Anschluss des Graviergeräts meldet Fehler %1.</translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation>Die Meldung der nicht durchtrennten Stellen brach vor ihrem Ende ab.</translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation>Keine Stelle muss nachgeschnitten werden.</translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation>Das Graviergerät hat keine Leistung oder Geschwindigkeit für das Nachschneiden angegeben.</translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation>Die Verbindung zum Graviergerät wurde während der Meldung getrennt.</translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation>Kein Nachschneiden: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Framing</source>
        <translation>Rahmen läuft</translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation>Gravur läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Firmware wird aktualisiert</translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation>Nachschneiden</translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation>Rahmen pausiert</translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation>Fokussierung läuft</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>wird geschätzt…</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation>Luft stark / schwach</translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation>Lüfter hoch / niedrig</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation>Lüfternachlauf (s)</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation>Flammenerkennung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Re-cut missed places</source>
        <translation>Nicht durchtrennte Stellen nachschneiden</translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation>Nach einem Schneidauftrag meldet das Graviergerät die Stellen, die es möglicherweise nicht durchtrennt hat, und sie können erneut geschnitten werden</translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation>Arbeitsbereich (mm)</translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation>Arbeitsbereich vom Graviergerät übernehmen</translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation>Laserursprung</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Laser pointer offset (mm)</source>
        <translation>Versatz des Laserzeigers (mm)</translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation>Graviergerät</translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation>AF-Kalibrierung</translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation>Autofokus-Daten reparieren</translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation>Schätzung der Auftragsdauer</translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation>Testumgebung</translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation>Vorabversionsumgebung</translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation>Produktionsumgebung</translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation>Produktionsumgebung (beschleunigter Proxy)</translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation>Benutzer-Feedback</translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation>Die E-Mail-Adresse darf nicht leer sein</translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation>Die genaue Beschreibung darf nicht leer sein</translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation>Der Titel darf nicht leer sein</translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation>Der Vorschlag darf nicht leer sein</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation>Bitte ausfüllen</translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation>Problemart</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation>Genaue Beschreibung</translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation>Anhänge hochladen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation>Tipp: Wenn beim Einlesen einer Datei Fehler auftreten oder Software oder Gerät nicht wie erwartet arbeiten, laden Sie bitte die VNX-Datei oder ein Video hoch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation>Software abgestürzt</translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation>Geräteverbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation>Gerät arbeitet nicht richtig</translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation>Anmeldung nicht möglich</translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation>Kamera-Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation>Gewünschte Funktion nicht gefunden</translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation>Bedienung der Arbeitsfläche ist umständlich</translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation>Software ist schwer zu erlernen</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation>Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Wird hochgeladen</translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation>Senden abgebrochen</translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation>Die Anhänge dürfen zusammen höchstens 50MB groß sein</translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation>Dateien werden zum Hochladen vorbereitet:</translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation>Datei konnte nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation>Die Datei ist leer:</translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation>Hochladen fehlgeschlagen:</translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation>Datei hochgeladen:</translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation>Feedback wird gesendet</translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation>Erfolgreich gesendet</translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation>Senden fehlgeschlagen:</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation>Dieses System bietet keinen Dateiauswahldialog.</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>Die Kamerakalibrierdatei konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>Die Autofokus-Parameter sind nicht kalibriert: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>Keine Kamerakalibrierung zum Aufspielen vorhanden</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>Die Offline-Fokuskonfiguration konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation>Kamerakalibrierung</translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation>Kameraparameter</translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation>Fokuskalibrierung</translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation>Fokusparameter</translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation>Laserkopfkalibrierung</translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation>Feldlinsenkalibrierung</translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation>Kameraausrichtung</translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation>Oberflächenkalibrierung</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Nur Gravierer im Netzwerk werden unterstützt</translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation>Die Geräteinformationen konnten nicht abgerufen werden: </translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation>Fehlercode: %1%2</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation>Aufspielen der SN fehlgeschlagen; die Fokusparameter wurden nicht aufgespielt</translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation>Aufspielen der SN fehlgeschlagen; die Kameraparameter wurden nicht aufgespielt</translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation>Aufspielen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Die Kameraeinstellungsdatei ist leer</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Die Kamerakalibrierdaten wurden nicht hochgeladen</translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation>Das Archiv konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation>Das Archiv kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation>Netzwerkfehler beim Hochladen der Datei: %1</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Datei-Upload fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Die Datei wurde hochgeladen, aber der Server nannte keine Adresse dafür</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Netzwerkfehler beim Melden der Datei: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Melden der Datei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation>Aufspielen der Kamerakalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation>Keine Offline-Fokuseinstellungen gefunden</translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation>Die Offline-Fokuseinstellungen sind ungültig: </translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation>Aufspielen der Offline-Fokuseinstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation>Die Kamerakalibrierung konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation>Die Offline-Fokuseinstellungen konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation>Die Autofokusparameter sind ungültig</translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation>Die QM44-Fokuseinstellungen konnten nicht gelesen werden (kein JSON-Objekt)</translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation>Die QM44-Fokuseinstellungen sind nicht als aktualisiert markiert (updateTime leer oder fehlt)</translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation>Die Datei der Offline-Fokuseinstellungen ist leer</translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation>Die IoT-Einstellungen konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation>Die Servereinstellungen konnten nicht abgerufen werden</translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation>IoT-Meldung fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation>Melden der Einstellungen fehlgeschlagen: </translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation>IoT-Zurücksetzen fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation>Zurücksetzen des Geräts auf Werkseinstellungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation>Die YAML-Datei ist fehlerhaft; nicht jeder nötige Parameter konnte gelesen werden</translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation>Parameterprüfung fehlgeschlagen: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation>Die Fokuseinstellungsdatei hat das falsche Format</translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>Firmware aufspielen</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation> (läuft)</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>Bitte verbinden Sie zuerst das Gerät</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1. Produktionscodes schreiben</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>Barcodescanner</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN-Code</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>Von Hand oder mit dem Barcodescanner eingeben</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>Nicht geschrieben</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>DN-Code</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2. Geräteinformationen</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>SN schreiben</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Gerätekalibrierung</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>Datenabgleich mit der Cloud-Plattform</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>IoT-Meldestatus:</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Nicht hochgeladen</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>Konfigurations-Meldestatus:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Werkszustand herstellen</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Daten hochladen</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>Gerät und Cloud-Einträge werden auf den Werkszustand zurückgesetzt. Fortfahren?</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation>Die Firmware wird aktualisiert. Lassen Sie das Graviergerät verbunden und eingeschaltet.</translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation>Die Firmware wurde aktualisiert.</translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation>Die Firmware-Aktualisierung ist fehlgeschlagen. Das Graviergerät behält seine bisherige Firmware.</translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation>Für Ihr Graviergerät ist eine neue Firmware verfügbar (installiert: %1). Jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation>Die heruntergeladene Firmware wurde seit dem Herunterladen auf diesem Computer verändert und nicht gesendet. Das Graviergerät behält seine Firmware; das Paket wird beim nächsten Verbinden erneut heruntergeladen.</translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation>Das Graviergerät schreibt die neue Firmware und kann nicht mehr anhalten. Lassen Sie es eingeschaltet und verbunden; dieses Fenster darf geschlossen werden, das Update läuft weiter.</translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation>Das Firmware-Update wurde abgebrochen. Das Graviergerät behält seine bisherige Firmware.</translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation>Das Graviergerät hat beim Schreiben der neuen Firmware aufgehört zu antworten. Schalten Sie es aus und wieder ein und verbinden Sie es; startet es nicht, aktualisieren Sie es über USB.</translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation>Firmware %1 ist für Ihr Graviergerät bereit, das %2 hat. Jetzt aktualisieren?</translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation>keine Angaben</translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation>Zeitüberschreitung: Der Mediendienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation>Zeitüberschreitung: Der Konfigurationsdienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation>Zeitüberschreitung: Der Geräteverwaltungsdienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation>Zeitüberschreitung: Der Alarmdienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation>Die Tippbewegung hat ihre Zielposition nicht erreicht.</translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation>Die Kamerabelichtung konnte nicht eingestellt werden.</translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation>Der Fokus-Anzeigepunkt wurde nicht erkannt.</translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation>Die Kamera konnte kein Foto aufnehmen.</translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation>Unbekannter Fehler im Offline-Autofokus.</translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation>Offline-Autofokus: Der Deckel der Maschine ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Ein Hardware-Endschalter wurde ausgelöst. Die Maschine hat beim plötzlichen Halt möglicherweise ihre Position verloren; eine erneute Referenzfahrt wird dringend empfohlen.</translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation>Zurücksetzen während einer Bewegung. Die Maschine hat beim plötzlichen Halt möglicherweise ihre Position verloren; eine erneute Referenzfahrt wird dringend empfohlen.</translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation>Unbekannter Fehlercode: %1</translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation>Ein Hardware-Endschalter wurde ausgelöst. Die Maschine hielt sofort an, ihre Position ist wahrscheinlich verloren; führen Sie erneut eine Referenzfahrt aus.</translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation>Das Ziel der Bewegung liegt außerhalb des Verfahrwegs (Software-Endlage). Die Position blieb erhalten; der Alarm kann entsperrt werden.</translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation>Die Steuerung wurde während der Bewegung zurückgesetzt. Ihre Position ist unsicher, Schritte können verloren sein; führen Sie erneut eine Referenzfahrt aus.</translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation>Antasten fehlgeschlagen: Der Taster war vor Beginn des Antastzyklus nicht im erwarteten Zustand.</translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation>Antasten fehlgeschlagen: Der Taster hat das Werkstück innerhalb des programmierten Wegs nicht berührt.</translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation>Referenzfahrt fehlgeschlagen: Der Zyklus wurde während des Laufs zurückgesetzt.</translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation>Referenzfahrt fehlgeschlagen: Die Schutztür wurde während des Zyklus geöffnet.</translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation>Referenzfahrt fehlgeschlagen: Das Freifahren hat den Endschalter nicht freigegeben. Prüfen Sie die Verkabelung oder vergrößern Sie den Freifahrweg.</translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation>Referenzfahrt fehlgeschlagen: Innerhalb des Suchwegs wurde kein Endschalter gefunden. Prüfen Sie die Verkabelung oder den maximalen Verfahrweg.</translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation>Referenzfahrt fehlgeschlagen: Der zweite Endschalter einer Achse mit zwei Motoren wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation>Die Steuerung meldete Alarm %1, dessen Bedeutung unbekannt ist.</translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation>Einem G-Code-Wort fehlt der Buchstabe.</translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation>Der Wert eines G-Code-Worts fehlt oder ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation>Der &apos;$&apos;-Systembefehl wird nicht erkannt oder nicht unterstützt.</translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation>Es wurde ein negativer Wert angegeben, wo ein positiver erwartet wird.</translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation>Die Referenzfahrt ist in den Einstellungen der Steuerung nicht aktiviert.</translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation>Die Schrittimpulsdauer muss länger als 3 Mikrosekunden sein.</translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation>Das Lesen des EEPROM der Steuerung ist fehlgeschlagen; ihre Einstellungen wurden auf die Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation>Dieser &apos;$&apos;-Befehl funktioniert nur, solange die Steuerung im Leerlauf ist.</translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation>G-Code ist gesperrt, solange sich die Steuerung im Alarmzustand oder im Tippbetrieb befindet. Entsperren Sie sie zuerst oder führen Sie eine Referenzfahrt aus.</translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation>Software-Endlagen erfordern eine aktivierte Referenzfahrt.</translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation>Die Zeile ist länger, als die Steuerung annimmt; sie wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation>Mit dieser Einstellung würde die Schrittrate den von der Steuerung unterstützten Wert überschreiten.</translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation>Die Sicherheitstür wurde als geöffnet erkannt.</translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation>Die Build-Informationen oder die Startzeile sind zu lang zum Speichern.</translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation>Das Ziel der Tippbewegung liegt außerhalb des Verfahrwegs der Maschine; die Bewegung wurde ignoriert.</translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation>Der Tippbefehl enthält kein &apos;=&apos; oder G-Code, der beim Tippen nicht zulässig ist.</translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation>Der Lasermodus erfordert einen PWM-Ausgang.</translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation>Der Satz enthält einen nicht unterstützten oder ungültigen G-Code-Befehl.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation>Der Satz enthält mehr als einen G-Code-Befehl derselben modalen Gruppe.</translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation>Es wurde kein Vorschub festgelegt.</translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation>Ein G-Code-Befehl im Satz erfordert einen ganzzahligen Wert.</translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation>Der Satz enthält mehr als einen G-Code-Befehl, der Achsenwörter verwendet.</translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation>Ein G-Code-Wort kommt im Satz mehrfach vor.</translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation>Im Satz fehlen Achsenwörter für einen Befehl, der sie benötigt.</translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation>Die Zeilennummer ist ungültig.</translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation>Einem G-Code-Befehl fehlt ein erforderliches Wertwort.</translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation>Die Werkstückkoordinatensysteme G59.x werden nicht unterstützt.</translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation>G53 ist nur mit den Bewegungsarten G0 und G1 zulässig.</translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation>Der Satz enthält Achsenwörter, die von keinem Befehl und keinem modalen Zustand verwendet werden.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation>G2- und G3-Bögen benötigen mindestens ein Achsenwort in der Ebene.</translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation>Das Ziel des Bewegungsbefehls ist ungültig.</translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation>Der Bogenradius ist ungültig.</translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation>G2- und G3-Bögen benötigen mindestens ein Versatzwort in der Ebene.</translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation>Der Satz enthält Wertwörter, die nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation>Die Werkzeuglängenkorrektur G43.1 ist nicht der Werkzeuglängenachse zugeordnet.</translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation>Die Werkzeugnummer ist größer, als die Steuerung unterstützt.</translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation>Die Steuerung hat für diese Nummer keine Bedeutung angegeben.</translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>GuideVideoWindow</name>
    <message>
        <source>Beginner&apos;s guide</source>
        <translation>Anleitung für Einsteiger</translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation>Das Anleitungsvideo konnte nicht heruntergeladen werden. Beim nächsten Start wird es erneut versucht.</translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation>Anleitungsvideo wird geprüft...</translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation>Anleitungsvideo wird heruntergeladen: %1%</translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation>Das Graviergerät hat kein Foto gesendet. Prüfen Sie, ob es verbunden und eingeschaltet ist, und nehmen Sie das Foto erneut auf.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation>Das Foto des Graviergeräts konnte nicht gelesen werden. Nehmen Sie es erneut auf; schlägt es weiter fehl, schalten Sie das Graviergerät aus und wieder ein.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation>Das Foto des Graviergeräts kam nicht rechtzeitig. Prüfen Sie die Verbindung und nehmen Sie das Foto erneut auf.</translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation>Der Auftrag wurde nicht hochgeladen: %1</translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation>Der Rahmen wurde nicht hochgeladen: %1</translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation>Der Rahmen wurde nicht gestartet: %1</translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation>Die Verbindung zum Graviergerät ist während des Auftrags abgebrochen: Der Auftrag wurde unterbrochen. Prüfen Sie das Graviergerät, bevor Sie den Auftrag erneut starten.</translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation>Der Auftrag wurde nicht pausiert: %1</translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation>Der Auftrag wurde nicht fortgesetzt: %1</translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation>Der Auftrag wurde nicht gestoppt: %1</translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation>Der Laser wurde nicht eingeschaltet: %1</translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation>Der Laser wurde nicht ausgeschaltet: %1</translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation>Der Rahmen wurde nicht gestoppt: %1</translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation>Das zugeschnittene Bild konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation>Zuschnittgröße</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation>Das Seitenverhältnis ist frei</translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation>Seitenverhältnis freigeben</translation>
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
        <translation>Die Hintergrundentfernung läuft bereits</translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation>Es ist kein Bild geladen</translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation>Bitte melden Sie sich an, um die Hintergrundentfernung zu nutzen</translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation>Hintergrundentfernung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation>Bildbibliothek</translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation>Grundformen</translation>
    </message>
    <message>
        <source>Animal</source>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Pflanzen</translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation>Obst und Gemüse</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Essen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation>Zierrahmen</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Bild erfolgreich importiert</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Bildimport fehlgeschlagen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Collected</source>
        <translation>Gemerkt</translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation>Beliebteste</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation>Nach Namen suchen</translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation>Die Bibliothek wurde noch nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation>Keine passende Zeichnung.</translation>
    </message>
    <message>
        <source>My images</source>
        <translation>Meine Bilder</translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>Autofokus-Kalibrierwerkzeug</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>Die Kalibrierparameter sind fehlerhaft. Bitte kalibrieren Sie erneut!</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>Aktueller Kameratyp:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>1 bis 1000 eingeben</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>Mit „Setzen“ wird das Licht ausgeschaltet, initZ initialisiert und die Belichtung eingestellt</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>Die Zusatzbeleuchtung bleibt die ganze Zeit aus. Bitte lassen Sie den Deckel geschlossen!</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1. Kalibrieren</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>Kalibrierdatei erzeugen</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2. Online-Fokussierung</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Online fokussieren</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3. Yml-Kompensation</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>Yml-Kompensation</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4. In die Firmware schreiben</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>In die Firmware schreiben</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation>Auftrag nicht gestartet</translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation>Es gibt nichts zu gravieren: Keine Form liegt auf einer Ebene, die ausgegeben wird.</translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation>Keine Form liegt im Arbeitsbereich.</translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation>Einer zu gravierenden Ebene fehlen Leistung, Geschwindigkeit oder Durchgänge.</translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation>Der Auftrag konnte nicht vorbereitet werden.</translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation>Es wird bereits ein Auftrag vorbereitet.</translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation>Das Graviergerät hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation>Kein Rahmen möglich</translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation>Legen Sie eine Form auf eine Ebene, die ausgegeben wird, und fahren Sie den Rahmen erneut.</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Hull</source>
        <translation>Hülle</translation>
    </message>
    <message>
        <source>Contour</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation>Festes Rechteck</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation>Breite × Höhe (mm)</translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation>Rahmen fortsetzen</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation>Außerhalb des Arbeitsbereichs</translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation>Teile des Designs liegen außerhalb des Arbeitsbereichs und werden ausgelassen.
Trotzdem gravieren?</translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>Mit %n Fehler beendet</numerusform>
            <numerusform>Mit %n Fehlern beendet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation>Start ab</translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation>Absolute Koordinaten</translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation>Auftragsursprung</translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation>Der Punkt des Designs, der dort beginnt, wo der Laserkopf steht</translation>
    </message>
    <message>
        <source>Current position</source>
        <translation>Aktuelle Position</translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation>Umschalt: fünf Schritte; Strg: ein Fünftel Schritt</translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation>Schritt (mm)</translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation>Vorschub (mm/min)</translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation>Zum Nullpunkt fahren</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation>Arbeitskoordinaten zurücksetzen</translation>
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
        <translation>Z-Referenz</translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation>Referenzfahrt der Z-Achse</translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation>Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation>Aktuelle Ebene nach oben verschieben</translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation>Aktuelle Ebene nach unten verschieben</translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation>Aktuelle Ebene samt ihren Formen löschen</translation>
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
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation>Überschnitt</translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation>Schnittversatz</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Overscan</translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation>Füllabstand</translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation>Diese Ebene gravieren</translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation>Diese Ebene auf der Arbeitsfläche anzeigen</translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation>Luftunterstützung bei dieser Ebene</translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation>Überschnitt, Schnittversatz, Overscan und Füllabstand</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Power %</source>
        <translation>Leistung %</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Durchgänge</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation>Die Kontodaten konnten nicht abgerufen werden: </translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation>Schließen Sie die Anmeldung im Webbrowser ab; das Programm übernimmt sie von dort.</translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation>Melden Sie sich im Webbrowser bei Ihrem Konto an.</translation>
    </message>
    <message>
        <source>Web login</source>
        <translation>Im Browser anmelden</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation>Das importierte Design ist größer als der Arbeitsbereich. Passend verkleinern?</translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation>%1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation>Im Arbeitsbereich gibt es keine Form zu bearbeiten.</translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation>Was über den Rand der Arbeitsfläche hinausgeht, wird nicht bearbeitet. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation>Es wird noch G-Code erzeugt; bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation>G-Code gespeichert unter %1</translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation>Der G-Code konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation>G-Code e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>G-Code exportieren</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation>An Ori&amp;ginalposition einfügen</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles au&amp;swählen</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation>&amp;Anleitung für Einsteiger...</translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation>In der &amp;Cloud speichern...</translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation>&amp;Feedback...</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation>%1 %2 ist verfügbar. Die Download-Seite öffnen?</translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation>Dies ist die neueste Version!</translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: Der Update-Dienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation>G-Code gespeichert unter %1. Geschätzte Dauer: %2</translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation>Entwurf gespeichert unter %1</translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation>Der Entwurf konnte nicht unter %1 gespeichert werden</translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation>%1. Geschätzte Dauer: %2</translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation>Automatische Materialerkennung</translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation>Auf der Arbeitsfläche wurde das Material „%1“ (Code %2) erkannt. Seine Einstellungen verwenden?</translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation>Für die aktuelle Ebene</translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation>Für alle Ebenen</translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation>Meine Materialien</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation>Sonderdicke</translation>
    </message>
    <message>
        <source>All layers</source>
        <translation>Alle Ebenen</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>New material…</source>
        <translation>Neues Material…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation>Metall und blaues Laserlicht</translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation>Ein blauer (Dioden-)Laser kann poliertes oder spiegelndes Metall nicht markieren, und der reflektierte Strahl kann den Laser beschädigen. Verwenden Sie eine beschichtete oder eloxierte Oberfläche, oder besprühen Sie sie vorher.</translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation>Gravierparameter passend zum aktuellen Gerät automatisch ausfüllen?</translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation>Das Material konnte nicht aus der Cloud gelöscht werden: %1</translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation>Das Material ist in der Cloud aktualisiert</translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation>Die Cloud hat das geänderte Material abgelehnt</translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation>Das geänderte Material konnte die Cloud nicht erreichen</translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation>Die Leistung beim %1 muss zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation>Die Geschwindigkeit beim %1 muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation>Die Durchgänge beim %1 müssen eine ganze Zahl von 1 bis 100 sein.</translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation>Geben Sie dem Material einen Namen.</translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation>Geben Sie die Dicke in mm an, oder wählen Sie Sonderdicke.</translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation>Fügen Sie Einstellungen für mindestens eine Laserleistung hinzu.</translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation>Jede Zeile braucht ihre Laserleistung, zum Beispiel 10W.</translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation>Die Laserleistung %1 steht in zwei Zeilen.</translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation>Geben Sie für %1 eine Schneid- oder Graviereinstellung an.</translation>
    </message>
    <message>
        <source>cutting</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>engraving</source>
        <translation>Gravieren</translation>
    </message>
</context>
<context>
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation>Materialtest</translation>
    </message>
    <message>
        <source>Material test</source>
        <translation>Materialtest</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation>Zeilen (Geschwindigkeit)</translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation>Spalten (Leistung)</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>Abstand (mm)</translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation>Leistung % von, bis</translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation>Geschwindigkeit (mm/min) unten, oben</translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation>Haltezeit nach einem Stopp (ms)</translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation>Eckenabweichung (mm)</translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation>Lasermodus (1 an, 0 aus)</translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation>X-Schritte pro mm</translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation>Y-Schritte pro mm</translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation>Z-Schritte pro mm</translation>
    </message>
    <message>
        <source>X maximum rate (mm/min)</source>
        <translation>X-Höchstgeschwindigkeit (mm/min)</translation>
    </message>
    <message>
        <source>Y maximum rate (mm/min)</source>
        <translation>Y-Höchstgeschwindigkeit (mm/min)</translation>
    </message>
    <message>
        <source>Z maximum rate (mm/min)</source>
        <translation>Z-Höchstgeschwindigkeit (mm/min)</translation>
    </message>
    <message>
        <source>X acceleration (mm/s²)</source>
        <translation>X-Beschleunigung (mm/s²)</translation>
    </message>
    <message>
        <source>Y acceleration (mm/s²)</source>
        <translation>Y-Beschleunigung (mm/s²)</translation>
    </message>
    <message>
        <source>Z acceleration (mm/s²)</source>
        <translation>Z-Beschleunigung (mm/s²)</translation>
    </message>
    <message>
        <source>read from the engraver</source>
        <translation>vom Graviergerät gelesen</translation>
    </message>
    <message>
        <source>changed here</source>
        <translation>hier geändert</translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation>Wert des Modells</translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation>Bild löschen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation>„%1“ aus Ihren Bildern löschen?</translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation>Das Bild konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation>Bild erfolgreich importiert</translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation>Bildimport fehlgeschlagen</translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation>Sie haben noch keine eigenen Bilder.</translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation>Melden Sie sich an, um Ihre eigenen Bilder zu sehen.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation>Abstand (mm)</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Eckig</translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation>Das Bild hat %1 × %2 Pixel, mehr als ein Gravierer brennen kann: Bilder bis %3 Megapixel und %4 Pixel je Seite können importiert werden</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation>%1 ist größer als %2 MiB</translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation>Stuck</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation>Schärfungsstärke</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation>Auflösung (DPI)</translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation>Füllabstand (mm)</translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation>Overscan</translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation>Mindestleistung (%)</translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation>Die Leistung, mit der Weiß graviert wird; nur im Graustufenmodus</translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation>Bildeinstellungen anzeigen</translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation>Bildeinstellungen einklappen</translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation>Wie stark die Kanten des Bildes geschärft werden; 0 für keine Schärfung</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Move path</source>
        <translation>Leerfahrten</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation>Wiedergabetempo</translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation>wird geschätzt…</translation>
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
        <translation>Bearbeitung: %1, %2</translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation>Leerfahrt: %1, %2</translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation>Ebene %1: %2</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation>G-Code exportieren</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation>G-Code-Datei (.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation>SVG-, DXF- oder Bilddatei</translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation>Projektdatei (.vnx)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation>G-Code-Dateien (*.gcode)</translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation>SVG, DXF und Bilder (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation>Projektdateien (*.vnx)</translation>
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
        <translation>Diese Texteinstellungen liegen außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>W</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation>Eckenradius in Millimetern</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation>Zeichenabstand</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Zeilenabstand</translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation>Intelligentes Freistellen</translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation>Bild zuschneiden</translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>Autofokus fehlgeschlagen, Fehlercode %1, </translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>1 bis 1000 eingeben</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation>Belichtung eingestellt</translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation>Einstellen der Belichtung fehlgeschlagen: %1 (Code: %2)</translation>
    </message>
    <message>
        <source>Light off</source>
        <translation>Licht aus</translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation>Ausschalten des Lichts fehlgeschlagen: %1 (Code: %2)</translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation>Foto aufgenommen</translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation>Aufnahme des Fotos fehlgeschlagen: %1 (Code: %2)</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Kein Lichtpunkt erkannt</translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation>Fehler bei der Entzerrung</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation>Zuerst jede Dicke kalibrieren</translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation>Kalibrierdatei erzeugt</translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation>Der Anpassungsfehler ist zu groß</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>Die Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation>Kalibrierung fehlgeschlagen (Code: %1)</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation>Den Fokus über die Z-Achse am Bildschirm der Maschine mit dem mehrstufigen Fokusstreifen einstellen!</translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation>Der Z-Wert nach dem Fokussieren konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation>YML-Ausgleich erledigt</translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation>YML-Ausgleich fehlgeschlagen (Code: %1)</translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation>Zuerst die Online-Fokussierung ausführen</translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation>Ungültige Kalibriernummer</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation>Die Geräteverbindung ist nicht bereit</translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation>Das Foto konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation>Das Bild %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation>Die Kalibrierdatei offlineAutoFocus.yml existiert nicht</translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation>Die Kalibrierdatei offlineAutoFocus.yml kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation>Fokussierung läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation>Der aktuelle Z-Wert konnte nicht gelesen werden!</translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>Laserkopf-Kalibrierung: Schritt %1 erfolgreich</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>Laserkopf-Kalibrierung: Schritt %1 fehlgeschlagen, Fehlercode %2, Fehlermeldung: %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>Autofokus-Kalibrierung erfolgreich!</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>Autofokus-Kalibrierung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>Autofokus erfolgreich!</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>Autofokus fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>QM44-Kalibrierung</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>Bitte wählen Sie die gewünschte Kalibrierung</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>Kalibrierung beginnt...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>In Arbeit...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Kalibrierung starten</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Kalibrierung läuft...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>Fokussierung läuft...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>Autofokus kalibrieren</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>Aktueller Fortschritt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation>Auftrag beendet </translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation>Auftragsfehler!!! </translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation>Nachschneiden ein</translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation>Nachschneiden aus</translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation>Nachschneiden beendet </translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation>Das Graviergerät hat seine Position nicht gemeldet</translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation>Das Graviergerät hat eine unlesbare Position gemeldet</translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation>Die A-Achse kann bei diesem Graviergerät nicht bewegt werden</translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation>Das Graviergerät hat die Bewegung nicht angenommen</translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation>Das Graviergerät hat keine Referenzfahrt ausgeführt</translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation>das Graviergerät hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation>das Graviergerät hat abgelehnt (Fehler %1, Ergebnis %2)</translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation>Der Auftrag wurde nicht gestartet: %1</translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation>Auftrag mit 1 Fehler beendet </translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation>Auftrag mit %1 Fehlern beendet </translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation>Das Graviergerät antwortet nicht.</translation>
    </message>
    <message>
        <source>took %1</source>
        <translation>Dauer %1</translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation>Dauer %1, geschätzt %2</translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation>Laden fehlgeschlagen: </translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation>Der Videodecoder konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation>Der Audiodecoder konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation>Der Audio-Resampler konnte nicht eingerichtet werden</translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation>Das Design enthält ungespeicherte Änderungen. Zuerst speichern?</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation>Rasterabstand (mm)</translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation>Klicktoleranz (Pixel)</translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation>Schrittweite der Pfeiltasten (mm)</translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation>Pfeiltaste allein</translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation>Mit Strg</translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation>Mit Umschalt</translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation>Wegplanung</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation>Von nah nach fern</translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation>Von innen nach außen</translation>
    </message>
    <message>
        <source>By layers</source>
        <translation>Nach Ebenen</translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation>Nur die Auswahl gravieren</translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation>Wenn aktiviert, wird die ausgewählte Form allein bearbeitet</translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation>Mit demselben Werkzeug weiterzeichnen</translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation>Programmprotokolle aufbewahren</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Absturzberichte senden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation>&amp;Form</translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation>&amp;Gruppieren</translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation>Gruppierung auf&amp;heben</translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation>&amp;Vereinigen</translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation>&amp;Obere Form abziehen</translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation>&amp;Untere Form abziehen</translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation>&amp;Schnittmenge</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>Schnittmenge ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation>Offene Umrisse schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation>In Segmente &amp;teilen</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation>K&amp;noten bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation>Versat&amp;z...</translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation>&amp;Mehrfach kopieren...</translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation>Materi&amp;altest...</translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation>Intelligentes Freistellen</translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation>Das freigestellte Bild konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation>Der Hintergrund konnte nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation>Zauberstab</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation>Radiergummigröße</translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation>Farbtoleranz</translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation>Automatisch freistellen (KI)</translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation>Melden Sie sich an, um den Hintergrund entfernen zu lassen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Original image</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation>Bitte verbinden Sie zuerst die Kamera</translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation>Bitte zuerst eine Vorlage auswählen!</translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation>Der ausgewählte Bereich liegt außerhalb des zulässigen Bereichs!</translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation>Der ausgewählte Bereich enthält die zu füllende Form nicht vollständig!</translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation>Bitte zuerst ein Foto aufnehmen!</translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation>Der Füll-Dienst hat keine Werkstücke wie das Muster gefunden. Prüfen Sie die Netzwerkverbindung und das eingerahmte Muster und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation>Fehler beim Abgleich. Bitte für ausreichende Beleuchtung sorgen und Abstand zwischen den Objekten halten!</translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation>Objekt in der Vorlage nicht gefunden, bitte die Auswahlposition prüfen!</translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation>Abgleich fehlgeschlagen, bitte prüfen, ob die Hintergrundfarbe zu ähnlich ist!</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Intelligentes Füllen</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Next step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation>Ich habe eine Grafik hinzugefügt, direkt auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation>Cloud-Modell</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation>Intelligentes Füllen läuft, bitte warten...</translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation>Schritt 1: Werkstücke auf die Arbeitsfläche legen und ein Foto aufnehmen</translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation>Schritt 2: Das Design auf einem der Werkstücke im Foto platzieren</translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation>Schritt 3: Das Mustermaterial auswählen und füllen</translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation>Nicht durchtrennte Stellen nachschneiden</translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation>Das Nachschneideprogramm ist bereit. Lassen Sie das Werkstück liegen und starten Sie es.</translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation>Das Graviergerät meldet die Stellen, die es möglicherweise nicht durchtrennt hat…</translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation>Nachschneiden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation>Bild nachzeichnen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation>Rauschen ignorieren</translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>Hochladen der Datei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation>Nur Gravierer im Netzwerk werden unterstützt</translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation>Die Geräteinformationen konnten nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation>Die Geräteinformationen konnten nicht abgerufen werden, Fehlercode: %1</translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation>Das Gerät hat keine Adresse</translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation>Die Kameraeinstellungsdatei konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation>Die Kameraeinstellungsdatei ist leer</translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation>Die Kamerakalibrierdaten wurden nicht hochgeladen</translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation>Die ZIP-Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation>Die ZIP-Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation>Die Antwort auf den Upload ist kein gültiges JSON</translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation>Die Antwort auf den Upload hat das falsche Format</translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation>Die Antwort auf den Upload enthält keine Adresse</translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation>Netzwerkfehler beim Melden der Datei: %1</translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation>Melden der Datei fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation>Die Fokuseinstellungsdatei konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation>Die Fokuseinstellungsdatei ist leer</translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation>Die Fokusdatei konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation>Die Fokusdatei konnte nicht gemeldet werden</translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation>Autofokus-Daten reparieren</translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation>Bitte geben Sie die richtige Dicke ein.</translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation>Das Graviergerät muss bereit und sein Deckel geschlossen sein.</translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation>Die Kalibrierparameter sind fehlerhaft. Bitte kalibrieren Sie neu</translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation>Online-Fokussierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Online-Fokussierung</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation>Abstandskompensation</translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation>Parameter aktualisieren</translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation>Legen Sie nacheinander die Platte jeder Dicke unter den Laserkopf und kalibrieren Sie sie.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation>Verfahren Sie die Z-Achse am Display des Graviergeräts, bis der Fokussierstreifen am schärfsten graviert wird, und übernehmen Sie dann die Kompensation.</translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation>Senden Sie die korrigierten Parameter an das Graviergerät.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation>Autofokus fehlgeschlagen, Fehlercode</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation>Bitte geben Sie eine Belichtung von 1 bis 1000 ein.</translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation>Das Umgebungslicht ist zu hell.</translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation>Der Lichtstreifen ließ sich nicht ausschalten.</translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation>Kalibrierung erfolgreich</translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation>Kein Lichtpunkt erkannt</translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation>Fehler beim Lesen der Autofokus-Daten</translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation>Fehler bei der Bildkorrektur</translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation>Fehler bei der Bildauswertung</translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation>Fehlerhafte Autofokus-Kalibrierparameter</translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation>Bitte kalibrieren Sie zuerst jede Dicke.</translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation>Die Kalibrierdatei wurde erzeugt.</translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation>Der Höhenfehler der Kalibrierung ist zu groß.</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation>Hochladen erfolgreich</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation>Bitte stellen Sie den Fokus ein, indem Sie die Z-Achse am Display des Geräts verfahren und dabei den mehrstufigen Fokussierstreifen beachten!</translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation>Der Z-Wert nach dem Fokussieren konnte nicht abgerufen werden!</translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation>Abstandskompensation erfolgreich, bitte klicken Sie auf „Weiter“</translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation>Abstandskompensation fehlgeschlagen (Code: %1)</translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation>Bitte führen Sie zuerst die Online-Fokussierung aus.</translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation>die Dienste des Graviergeräts haben nicht rechtzeitig geantwortet. Schalten Sie es aus und wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation>der Kopf hat seine Position nicht erreicht. Prüfen Sie, dass ihn nichts blockiert.</translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation>die Belichtung der Kamera konnte nicht eingestellt werden.</translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation>es wurde kein Fokuspunkt erkannt. Prüfen Sie, dass die Platte unter dem Kopf liegt und der Deckel geschlossen ist.</translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation>die Kamera hat kein Foto aufgenommen.</translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation>der Deckel ist offen. Schließen Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>ein Endschalter wurde ausgelöst; die Position des Kopfes kann verloren sein. Fahren Sie das Graviergerät in die Ausgangsposition.</translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation>das Graviergerät wurde während der Bewegung zurückgesetzt; die Position des Kopfes kann verloren sein. Fahren Sie das Graviergerät in die Ausgangsposition.</translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation>ein unbekannter Fehler (%1).</translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation>Die Kamera des Graviergeräts hat das Foto nicht aufgenommen. Prüfen Sie, ob das Graviergerät verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation>Diese Platte gehört nicht zur Kalibrierung.</translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation>Bitte geben Sie die Dicke der Platte in Millimetern ein.</translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation>Verbinden Sie zuerst das Graviergerät über das Netzwerk.</translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation>Die Verbindung zum Graviergerät ist noch nicht bereit. Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation>Das Foto des Graviergeräts konnte nicht gelesen werden. Prüfen Sie, dass nichts die Kamera verdeckt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation>Das Foto konnte auf diesem Computer nicht gespeichert werden (%1). Prüfen Sie den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation>Die Fokusdaten fehlen auf diesem Computer. Starten Sie die Reparatur erneut.</translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation>Die Fokusdaten auf diesem Computer konnten nicht gelesen werden. Starten Sie die Reparatur erneut.</translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation>Die Fokussierung läuft noch; bitte warten.</translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation>Die Z-Position des Graviergeräts konnte nicht gelesen werden. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation>SVG-Generator</translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation>%1 kann nicht importiert werden</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation>Der Name darf weder / noch .. enthalten</translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation>Eine Datei mit diesem Namen existiert bereits</translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation>Vektan-Ausnahmefehler</translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation>Die Benutzeroberfläche konnte nicht geladen werden. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation>Lindenholzplatten</translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation>Erfolgreich gelöscht</translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation>Die Zeichnung hat mehr Farben, als ein Import Ebenen anlegt: %1 davon kamen auf die Ebene der nächstliegenden Farbe</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation>Der Code auf der Arbeitsfläche ist kein Materialcode.</translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation>Zum Code %1 ist kein Material bekannt.</translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation>Der Materialdienst hat für den Code %1 eine unlesbare Antwort gesendet.</translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation>Der Materialdienst hat für den Code %1 nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation>Das Material zum Code %1 konnte nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation>Es können höchstens fünf Platten angelegt werden</translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation>Bitte geben Sie einen Plattennamen ein</translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation>Diese Platte gibt es bereits</translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation>Die Parameter konnten nicht importiert werden. Bitte prüfen Sie das Dateiformat</translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation>Kalibrierparameter importiert</translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation>Kalibrierparameter exportiert</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation>Platten…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation>Materialdickenbereiche (mm)</translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation>Der Dickenbereich überschneidet sich, bitte neu eingeben.</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Auf Graviergerät schreiben</translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation>Vom Graviergerät lesen</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation>Name der neuen Platte</translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation>Dieser Datensatz ist noch nicht kalibriert: Kalibrieren Sie zuerst Objektiv und Ausrichtung.</translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation>Kamerakalibrierung (*.txt *.json)</translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation>Schreiben abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation>Schreiben fehlgeschlagen: Bitte prüfen Sie, ob die Kalibrierparameter bestanden haben</translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation>Schreiben auf das Graviergerät fehlgeschlagen, bitte prüfen Sie, ob es verbunden ist</translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation>Die Kalibrierung konnte nicht vom Graviergerät gelesen werden</translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation>Die Kalibrierung wurde vom Graviergerät gelesen</translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation>Kamerakalibrierung (Firmware)</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Kamerakalibrierung</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Bitte verbinden Sie zuerst die Kamera</translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation>Die Kalibrierkarte wurde auf Foto %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation>Objektivkalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation>Objektivkalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Bewertung %1</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation>Auf Graviergerät schreiben</translation>
    </message>
    <message>
        <source>Get image</source>
        <translation>Bild aufnehmen</translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation>Die Kalibrierung konnte nicht auf das Graviergerät geschrieben werden</translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation>Die Kalibrierung konnte nicht vom Graviergerät zurückgelesen werden</translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation>Die Kalibrierung ist auf dem Graviergerät gespeichert</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Bitte verbinden Sie Kamera und Gerät, um sie zu verwenden!</translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation>Die Punkte wurden nicht der Reihe nach angeklickt, bitte setzen Sie sie zurück und klicken Sie erneut</translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation>Die Ausrichtung konnte nicht berechnet werden, bitte nehmen Sie das Foto erneut auf</translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation>Kamerakalibrierung abgeschlossen</translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation>1. Objektiv</translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation>2. Ausrichtung</translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation>Kalibrierkarte herunterladen</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation>Gravieren Sie das Muster, fotografieren Sie es und doppelklicken Sie dann seine vier Markierungen der Reihe nach: 1 oben links, 2 oben rechts, 3 unten rechts, 4 unten links. Ein Rechtsklick nimmt die letzte Markierung zurück.</translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation>Muster gravieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation>Ausrichtungshöhe (mm)</translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation>Markierungen: %1 von 4</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation>Kameraverbindung fehlgeschlagen: Bitte wählen Sie eine Kamera</translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation>Die Kamera konnte nicht geladen werden. Möglicherweise fehlen Berechtigungen. Bitte prüfen Sie, ob das Programm die Kamera verwenden darf und kein anderes Programm sie belegt.</translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation>Bitte verbinden Sie zuerst die Kamera</translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation>Bitte verbinden Sie Kamera und Gerät, um sie zu verwenden!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>Kalibriert</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation>Kamerakalibrierung</translation>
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
        <translation>Das Foto konnte nicht bezogen werden, bitte lesen Sie die Anleitung zur Kamerakalibrierung und kalibrieren Sie neu!</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation>Cloud-Datei wird hochgeladen...</translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation>Projektdatei und G-Code überschreiten zusammen die Grenze (50 MB). Derzeit insgesamt: %1, Projekt: %2, G-Code: %3.</translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation>Die Projektdatei existiert nicht oder ist leer.</translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation>Netzwerkanfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation>Der Dateiname existiert bereits, bitte ändern Sie ihn</translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation>Hochladen der Cloud-Datei fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation>In der Cloud gespeichert</translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation>Die Datei existiert nicht: </translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation>Die hochzuladende Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation>Netzwerkfehler: </translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation>Datei-Upload fehlgeschlagen: </translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Die Datei wurde hochgeladen, aber der Server nannte keine Adresse dafür</translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation>Datei hochgeladen</translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation>Es gibt keinen Entwurf für eine Vorschau</translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation>Die Vorschau konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation>Die temporäre Vorschaudatei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation>Die Vorschaudatei kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation>Netzwerkfehler beim Hochladen der Vorschau: </translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation>Vorschau hochgeladen, Adresse: </translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation>Hochladen der Vorschau fehlgeschlagen: </translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation>G-Code-Upload fehlgeschlagen: es gibt keinen Entwurf</translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation>Der G-Code konnte nicht erzeugt werden</translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation>G-Code-Erzeugung fehlgeschlagen: der G-Code ist leer</translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation>G-Code-Upload fehlgeschlagen: die temporäre G-Code-Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation>G-Code-Upload fehlgeschlagen: nicht angemeldet</translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation>G-Code-Upload fehlgeschlagen: die G-Code-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation>Netzwerkfehler beim Hochladen des G-Codes: </translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation>G-Code hochgeladen</translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation>G-Code-Upload fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation>Netzwerkfehler beim Speichern in der Cloud: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation>Die Antwort der Cloud zum Speichern konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation>Speichern in der Cloud fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation>Netzwerkfehler beim Eintragen der zuletzt geöffneten Datei: </translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation>Die Antwort der Cloud zur zuletzt geöffneten Datei konnte nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation>Eintragen der zuletzt geöffneten Datei fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation>Zuletzt geöffnete Datei eingetragen, Datei-ID: </translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation>Speichern in der Cloud fehlgeschlagen: eine Dateiadresse fehlt</translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation>Nicht angemeldet: der Entwurf kann nicht in der Cloud gespeichert werden</translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation>Nicht angemeldet: die zuletzt geöffnete Datei kann nicht eingetragen werden</translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation>Liniengravur</translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation>Netzwerkfehler beim Abruf des Kontos: %1</translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation>Die Kontoinformationen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation>Abruf des Kontos fehlgeschlagen: %1 - %2</translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation>Benutzer ist nicht angemeldet</translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation>Netzwerkfehler. Bitte versuchen Sie es später erneut</translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation>Die Antwortdaten konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation>Merken fehlgeschlagen</translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation>Benutzer ist nicht angemeldet. Bitte melden Sie sich an und versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Datei existiert nicht</translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation>Dateiverarbeitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation>Datei kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>Materialbild konnte nicht in die Cloud hochgeladen werden</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation>Abruf fehlgeschlagen</translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation>Benutzerdaten sind unvollständig</translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation>Benutzerverzeichnis kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation>Einige Bilder konnten nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation>Bilddaten können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation>Datei-Upload fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation>Die Datei wurde hochgeladen, aber der Server nannte keine Adresse dafür</translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation>Die Antwort der Bildbibliothek konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation>Das Bild konnte nicht zur Bibliothek hinzugefügt werden: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation>Die Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation>Netzwerkanfrage fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation>Wird gelöscht, bitte warten</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation>Gespeichert, aber die Liste konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation>Die Bild-ID ist ungültig</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation>Die lokale Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation>Das Bild konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation>Das Bild konnte nicht importiert werden</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation>Maximieren oder wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation>Ihre letzte Datei wurde nicht gespeichert. Möchten Sie sie wiederherstellen?</translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation>Scorvane</translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation>Bild erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>Die Datei wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
