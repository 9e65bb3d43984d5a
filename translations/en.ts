<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AccountButton</name>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AfCalibrationDialog</name>
    <message>
        <source>AF calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus probe is calibrated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration of the focus probe failed. Check the board under the laser head and the lid, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place a flat board under the laser head and close the lid. The engraver then calibrates its focus probe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished">Start</translation>
    </message>
    <message>
        <source>Calibrating the focus probe… The engraver finishes it by itself and it cannot be stopped from here; this window may be closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrangeMenu</name>
    <message>
        <source>&amp;Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Centres &amp;Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Centres &amp;Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align &amp;Centres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread Hori&amp;zontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread V&amp;ertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mirror Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Verticall&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn 90° Clock&amp;wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn 90° C&amp;ounter-clockwise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrayDialog</name>
    <message>
        <source>Array</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row spacing (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column spacing (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle between copies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centre X, Y (mm)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoFocusButton</name>
    <message>
        <source>Autofocus</source>
        <translation type="unfinished">Autofocus</translation>
    </message>
</context>
<context>
    <name>AutoFocusDialog</name>
    <message>
        <source>Autofocus</source>
        <translation type="unfinished">Autofocus</translation>
    </message>
    <message>
        <source>Device disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fitted laser module has no focus probe position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver refused a command of the focus run. Check that the lid is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client request response timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto focus failure algorithm exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto focus failure The light spot is not detected or the focusing plane is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto focus failure input parameter exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto focus failure The focusing plane is out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-focus successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-focus failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser head is focusing. Keep the lid closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This window closes in %1 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraFileDialog</name>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraPanelButton</name>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current camera calibration parameter version is outdated, which may cause deviations during use. Please recalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver reports neither its serial number nor its device number, so its camera calibration may go wrong. Please have them written to the engraver.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CanvasContextMenu</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to image library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation></translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be added: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CloudSaveDialog</name>
    <message>
        <source>Save to cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cloud save is still running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the design…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design could not be written for the upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design was not saved to the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name in the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectPanel</name>
    <message>
        <source>Engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop looking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find engravers on the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for engravers…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No engraver answered at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraver plugged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver is connected over the network and now also by USB.
Switch to the USB connection?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContourDialog</name>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract contours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomMaterialDialog</name>
    <message>
        <source>Edit material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per laser power: power %, speed mm/min and passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engrave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a laser power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be copied; try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture upload timed out; try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select and transform shapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw an ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a path point by point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split an outline along a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edges of the polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole work area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Flashing</source>
        <translation>Firmware Flashing</translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawings of the image library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put a copy of the design on every workpiece like it in the camera photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>Task Start </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Start </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query re-cut switch state:</source>
        <translation>Query re-cut switch state:</translation>
    </message>
    <message>
        <source>Query re-cut speed and power:</source>
        <translation>Query re-cut speed and power:</translation>
    </message>
    <message>
        <source>Task End </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceCtl</name>
    <message>
        <source>Please input material perimeter or diameter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceDialogs</name>
    <message>
        <source>Lid open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lid is open. The engraver holds the job until it is closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraver error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraver alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver refused a line of the job with error %1: %2
Further errors of this job are counted and told when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver refused a command with error %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job finished with errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job finished with 1 error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job finished with %1 errors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraver not responding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver stopped answering, so it was disconnected; a running job was held. Check its cable and power, then connect again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It took %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It took %1, estimated %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job is done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the canvas to move the laser head there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceRules</name>
    <message>
        <source>The angle data is abnormal: the engraver was moved or shaken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no G-code file on the memory card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No airflow was detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A flame was detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lens is contaminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser module temperature is high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The air pressure sensor is abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The flame sensor is abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lens sensor is abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser module has no LD temperature sensor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LD sensor is short-circuited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser module CPU temperature is too high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The host CPU temperature is too high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lid is open. Close it before starting, framing or moving the head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lid is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The air pump closed loop is abnormal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser head has hit a limit. Reset it or move the head away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The air pressure is abnormal. Check the air pump pipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser module is overheating.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver is tilted and has stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wrong field lens or laser is fitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert the engraver&apos;s USB key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver reported error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing failed. Check that nothing blocks the laser head, then home again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s port was not found. Check the cable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s port is in use by another program or not permitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s port is already open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver was unplugged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s port reported error %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s report of missed places stopped before it was complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No place needs cutting again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver gave no power or speed for cutting again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver was disconnected during the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No re-cut: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished">Not connected</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplementary cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framing paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focusing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>Air strong / weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan high / low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan runs on (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished">Set</translation>
    </message>
    <message>
        <source>Flame detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-cut missed places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a cutting job the engraver reports the places it may not have cut through, and they can be cut again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceSettingsDialog</name>
    <message>
        <source>Device settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work area (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the work area from the engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser pointer offset (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AF calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofocus data repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job-time estimate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactoryEnvironment</name>
    <message>
        <source>Test environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-release environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production environment (accelerated proxy)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackDialog</name>
    <message>
        <source>User feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specific description cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips: If you encounter file parsing errors or software and hardware operation problems during use, please upload VNX files or videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackReporter</name>
    <message>
        <source>Software crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device connection failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device operation abnormalities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera photo taking failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find the desired function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas interaction is not friendly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software learning difficulties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File parsing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submission cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total size of attachments cannot exceed 50MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing to upload files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File opening failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload completed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitting feedback information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit failed:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooserButton</name>
    <message>
        <source>This system offers no file chooser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareFlasher</name>
    <message>
        <source>Could not get the camera calibration file: %1</source>
        <translation>Could not get the camera calibration file: %1</translation>
    </message>
    <message>
        <source>Autofocus parameters are not calibrated: %1</source>
        <translation>Autofocus parameters are not calibrated: %1</translation>
    </message>
    <message>
        <source>There is no camera calibration to flash</source>
        <translation>There is no camera calibration to flash</translation>
    </message>
    <message>
        <source>Could not get the offline focus settings: %1</source>
        <translation>Could not get the offline focus settings: %1</translation>
    </message>
    <message>
        <source>Camera calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser head calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field lens calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get the device information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing the SN failed; the focus parameters were not flashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing the SN failed; the camera parameters were not flashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while uploading the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation type="unfinished">File upload failed: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing the camera calibration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No offline focus settings were found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offline focus settings are not valid: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flashing the offline focus settings failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get the camera calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get the offline focus settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The autofocus parameters are not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QM44 focus settings could not be read (not a JSON object)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QM44 focus settings are not marked as updated (updateTime empty or missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The offline focus settings file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get the IoT settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get the server settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IoT report failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings report failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IoT factory reset failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory reset of the device failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The YAML file is malformed; not every required parameter could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter check failed: k=%1, b=%2, initialX=%3, initialY=%4, scale=%5, dist=%6, initZ=%7, focusD=%8, RoI=[%9,%10,%11,%12], offsetX=%13, offsetY=%14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus settings file has the wrong form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FirmwareFlasherDialog</name>
    <message>
        <source>Firmware Flashing</source>
        <translation>Firmware Flashing</translation>
    </message>
    <message>
        <source> (working)</source>
        <translation> (working)</translation>
    </message>
    <message>
        <source>Please connect the device first</source>
        <translation>Please connect the device first</translation>
    </message>
    <message>
        <source>1. Flash production codes</source>
        <translation>1. Flash production codes</translation>
    </message>
    <message>
        <source>Barcode scanner</source>
        <translation>Barcode scanner</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>SN</translation>
    </message>
    <message>
        <source>Type it or scan it with the barcode scanner</source>
        <translation>Type it or scan it with the barcode scanner</translation>
    </message>
    <message>
        <source>Flashed</source>
        <translation>Flashed</translation>
    </message>
    <message>
        <source>Not flashed</source>
        <translation>Not flashed</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>DN</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Device information</source>
        <translation>2. Device information</translation>
    </message>
    <message>
        <source>Flash SN</source>
        <translation>Flash SN</translation>
    </message>
    <message>
        <source>Device calibration</source>
        <translation>Device calibration</translation>
    </message>
    <message>
        <source>Cloud platform sync</source>
        <translation>Cloud platform sync</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>IoT report status:</source>
        <translation>IoT report status:</translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message>
        <source>Not uploaded</source>
        <translation>Not uploaded</translation>
    </message>
    <message>
        <source>Configuration report status:</source>
        <translation>Configuration report status:</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>Upload Data</source>
        <translation>Upload Data</translation>
    </message>
    <message>
        <source>The device and its cloud records will be reset to factory state. Continue?</source>
        <translation>The device and its cloud records will be reset to factory state. Continue?</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateDialog</name>
    <message>
        <source>Firmware update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating the firmware. Keep the engraver connected and switched on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware was updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update failed. The engraver keeps its previous firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new firmware is ready for your engraver (now %1). Update it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The downloaded firmware was changed on this computer since its download and was not sent. The engraver keeps its firmware; the package is downloaded again when the engraver next connects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver is writing the new firmware and can no longer stop. Keep it switched on and connected; this window may be closed, the update goes on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware update was cancelled. The engraver keeps its previous firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver stopped answering while it wrote the new firmware. Switch it off and on again and connect it; if it does not start, update it over USB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware %1 is ready for your engraver, which has %2. Update it now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusCalibController</name>
    <message>
        <source>no details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusErrorText</name>
    <message>
        <source>Timeout: the media service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout: the configuration service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout: the device management service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout: the alarm service did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The jog move did not reach its target position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera exposure could not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus indicator spot was not detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera could not take a photo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error in the offline autofocus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline autofocus: the machine&apos;s lid is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hard limit was triggered. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset during a move. The machine may have lost its position in the sudden stop; homing again is strongly recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error code: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrblAlarms</name>
    <message>
        <source>A hard limit switch was hit. The machine stopped at once and its position is probably lost; home it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motion&apos;s target lies beyond the machine&apos;s travel (soft limit). The position was kept; the alarm may be unlocked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller was reset while moving. Its position cannot be trusted and steps may be lost; home it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe failed: the probe was not in the expected state before the probing cycle started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe failed: the probe did not touch the workpiece within the programmed travel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing failed: the homing cycle was reset while it ran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing failed: the safety door was opened during the homing cycle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing failed: pulling off did not clear the limit switch. Check the wiring or increase the pull-off distance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing failed: no limit switch was found within the search distance. Check the wiring or the maximum travel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing failed: the second limit switch of a dual-motor axis was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller raised alarm %1, whose meaning is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GrblErrors</name>
    <message>
        <source>A G-code word has no letter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A G-code word&apos;s value is missing or is not a valid number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &apos;$&apos; system command is not recognised or not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A negative value was given where a positive one is expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing is not enabled in the controller&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step pulse time must be longer than 3 microseconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the controller&apos;s EEPROM failed; its settings were reset to the defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This &apos;$&apos; command works only while the controller is idle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code is locked out while the controller is in an alarm or jogging. Unlock it or home it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft limits need homing to be enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line is longer than the controller accepts; it was not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting would make the step rate exceed what the controller supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety door was detected open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The build information or start-up line is too long to store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The jog target lies beyond the machine&apos;s travel; the jog was ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The jog command has no &apos;=&apos; or holds G-code that a jog may not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser mode needs PWM output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block holds an unsupported or invalid G-code command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block holds more than one G-code command of the same modal group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No feed rate has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A G-code command in the block needs an integer value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block holds more than one G-code command that uses axis words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A G-code word is repeated in the block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block has no axis words for a command that needs them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line number is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A G-code command lacks a value word it needs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The G59.x work coordinate systems are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G53 is allowed only with the G0 and G1 motion modes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block has axis words that no command or modal state uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one axis word in the plane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The motion command&apos;s target is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arc radius is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2 and G3 arcs need at least one offset word in the plane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block has value words that nothing uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The G43.1 tool length offset is not assigned to the tool length axis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tool number is larger than the controller supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The controller gave no meaning for this number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideVideoDialog</name>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideVideoWindow</name>
    <message>
        <source>Beginner&apos;s guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The guide video could not be downloaded. It is tried again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the guide video...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the guide video: %1%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpCapture</name>
    <message>
        <source>The engraver sent no photo. Check that it is connected and switched on, then take the photo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Take the photo again; if it keeps failing, switch the engraver off and on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s photo did not come in time. Check its connection, then take the photo again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpDevice</name>
    <message>
        <source>The job was not uploaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame was not uploaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framing did not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the engraver was lost during the job: the job was interrupted. Check the engraver before you start it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job was not paused: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job was not resumed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job was not stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser was not switched on: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser was not switched off: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framing was not stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCropDialog</name>
    <message>
        <source>Image cropping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cropped picture could not be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratio is free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free the ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageEditTool</name>
    <message>
        <source>Background removal is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture is loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please log in to use background removal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background removal failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageLibraryPanel</name>
    <message>
        <source>Image library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit and vegetables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decorative frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hottest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library has not been downloaded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No drawing matches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageTile</name>
    <message>
        <source>Import %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfraredCalibration</name>
    <message>
        <source>Autofocus Calibration Tool</source>
        <translation>Autofocus Calibration Tool</translation>
    </message>
    <message>
        <source>The calibration parameters are wrong. Please calibrate again!</source>
        <translation>The calibration parameters are wrong. Please calibrate again!</translation>
    </message>
    <message>
        <source>Current camera type:</source>
        <translation>Current camera type:</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation>Enter 1 to 1000</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</source>
        <translation>Click &quot;Set&quot; to turn the light off, initialize initZ and set the exposure</translation>
    </message>
    <message>
        <source>The fill light stays off throughout. Keep the lid closed!</source>
        <translation>The fill light stays off throughout. Keep the lid closed!</translation>
    </message>
    <message>
        <source>1. Calibration</source>
        <translation>1. Calibration</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Generate Calibration File</source>
        <translation>Generate Calibration File</translation>
    </message>
    <message>
        <source>2. Online focus</source>
        <translation>2. Online focus</translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation>Online Focus</translation>
    </message>
    <message>
        <source>3. YML compensation</source>
        <translation>3. YML compensation</translation>
    </message>
    <message>
        <source>YML Compensation</source>
        <translation>YML Compensation</translation>
    </message>
    <message>
        <source>4. Write to firmware</source>
        <translation>4. Write to firmware</translation>
    </message>
    <message>
        <source>Write to Firmware</source>
        <translation>Write to Firmware</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>JobControls</name>
    <message>
        <source>Job not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to engrave: no shape lies on a layer that is output.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No shape lies inside the work area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A layer to engrave has no power, speed or passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job could not be prepared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A job is being prepared already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver did not take the job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a shape on a layer that is output, then frame again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width × height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished">Start</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside the work area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of the design lie outside the work area and will be left out.
Engrave anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Finished with %n error(s)</source>
        <translation>
            <numerusform>Finished with %n error</numerusform>
            <numerusform>Finished with %n errors</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>JobPlacement</name>
    <message>
        <source>Start from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point of the design that starts where the laser head stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JogPad</name>
    <message>
        <source>Shift: five steps; Ctrl: a fifth of a step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed (mm/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset work frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z −</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home the Z axis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerPanel</name>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the current layer up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the current layer down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current layer and its shapes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerParametersDialog</name>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill interval</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerRow</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engrave this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this layer on the canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air assist while this layer is worked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-cut, cut offset, over-scan and fill interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get user information: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish the login in your web browser; the program takes it over from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in to your account in your web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The imported design is larger than the work area. Scale it down to fit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no shape to process in the work area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting beyond the canvas boundary will be ignored. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A G-code generation is still running; try again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The G-code could not be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export G-code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;ttings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste in P&amp;lace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginner&apos;s &amp;Guide...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to &amp;Cloud...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feedback...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 is available. Open its download page?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the latest version!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check failed: the update service cannot be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code saved to %1. Estimated time: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design could not be saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Estimated time: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialCodeDialog</name>
    <message>
        <source>Automatic Material Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material “%1” (code %2) was found on the bed. Use its settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the current layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For all layers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialPanel</name>
    <message>
        <source>My materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New material…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal and blue light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blue (diode) laser cannot mark polished or mirrored metal, and the reflected beam can harm the laser. Use a coated or anodized surface, or spray it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically fill engraving parameters based on the current device?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material could not be deleted from the cloud: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material is updated in the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud refused the changed material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changed material could not reach the cloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialRecords</name>
    <message>
        <source>The %1 power must be 0 to 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 speed must be above 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 passes must be a whole number from 1 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the material a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the thickness in mm, or mark it non-standard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the settings for at least one laser power.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every row needs its laser power, such as 10W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The laser power %1 has two rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give a cutting or an engraving setting for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cutting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>engraving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MaterialTestDialog</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows (speed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns (power)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power % from, to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (mm/min) bottom, top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotionSettingsTable</name>
    <message>
        <source>Idle delay after a stop (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junction deviation (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laser mode (1 on, 0 off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X steps per mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y steps per mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z steps per mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X maximum rate (mm/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y maximum rate (mm/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z maximum rate (mm/min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X acceleration (mm/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y acceleration (mm/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z acceleration (mm/s²)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read from the engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model&apos;s value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyImagesView</name>
    <message>
        <source>Delete image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; from your images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image import successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no images of your own yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in to see your own images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OffsetDialog</name>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureDecoder</name>
    <message>
        <source>The picture is %1 × %2 pixels, more than an engraver can burn: pictures of up to %3 megapixels and %4 pixels a side can be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturePanel</name>
    <message>
        <source>Original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stucco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpening amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution (DPI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill interval (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum power (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The power that white is engraved with; in the Grayscale mode only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the picture&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fold the picture&apos;s settings away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strongly the picture&apos;s edges are sharpened; 0 for none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estimating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFileDialog</name>
    <message>
        <source>Export G-code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code file (.gcode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG, DXF or picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project file (.vnx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code files (*.gcode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG, DXF and pictures (*.svg *.dxf *.png *.jpg *.jpeg *.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project files (*.vnx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyBar</name>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Those text settings are out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the ratio of width and height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner radius in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart cutout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image cropping</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Q7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code %1, </source>
        <translation>Autofocus failed, error code %1, </translation>
    </message>
    <message>
        <source>Enter 1 to 1000</source>
        <translation type="unfinished">Enter 1 to 1000</translation>
    </message>
    <message>
        <source>Exposure set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the exposure failed: %1 (Code: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turning the light off failed: %1 (Code: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking the photo failed: %1 (Code: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undistortion error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate every thickness first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fitting error is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration failed (Code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded</source>
        <translation type="unfinished">Uploaded</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the Z axis on the machine&apos;s screen, with the multi-level focus bar, to adjust the focus!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the Z value after focusing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YML compensation done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YML compensation failed (Code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run the online focus first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid calibration number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device is connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device connection is not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1 could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration file offlineAutoFocus.yml cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focusing is running, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the current Z value!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QM44Calib</name>
    <message>
        <source>Laser head calibration step %1 succeeded</source>
        <translation>Laser head calibration step %1 succeeded</translation>
    </message>
    <message>
        <source>Laser head calibration step %1 failed, error code %2, error message: %3</source>
        <translation>Laser head calibration step %1 failed, error code %2, error message: %3</translation>
    </message>
    <message>
        <source>Autofocus calibration succeeded!</source>
        <translation>Autofocus calibration succeeded!</translation>
    </message>
    <message>
        <source>Autofocus calibration failed!</source>
        <translation>Autofocus calibration failed!</translation>
    </message>
    <message>
        <source>Autofocus succeeded!</source>
        <translation>Autofocus succeeded!</translation>
    </message>
    <message>
        <source>Autofocus failed!</source>
        <translation>Autofocus failed!</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QM44CalibrationDlg</name>
    <message>
        <source>QM44 Calibration</source>
        <translation>QM44 Calibration</translation>
    </message>
    <message>
        <source>Choose the calibration to run</source>
        <translation>Choose the calibration to run</translation>
    </message>
    <message>
        <source>Starting calibration...</source>
        <translation>Starting calibration...</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Working...</translation>
    </message>
    <message>
        <source>Start Calibration</source>
        <translation>Start Calibration</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Calibrating...</translation>
    </message>
    <message>
        <source>Focusing...</source>
        <translation>Focusing...</translation>
    </message>
    <message>
        <source>Autofocus Calibration</source>
        <translation>Autofocus Calibration</translation>
    </message>
    <message>
        <source>Autofocus</source>
        <translation>Autofocus</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Live progress</source>
        <translation>Live progress</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task End </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Error!!! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>openPathComplement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closePathComplement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SupCut End </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver did not report its position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver reported a position that could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The A axis cannot be moved on this engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver did not take the move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver did not home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the engraver did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the engraver refused it (error %1, result %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The job did not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task finished with 1 error </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task finished with %1 errors </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver is not responding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>took %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>took %1, estimated %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QmlMediaPlayer</name>
    <message>
        <source>Loading failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video decoder could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio decoder could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio resampler could not be set up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveOfferDialog</name>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has changes that are not saved. Save them first?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid interval (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click tolerance (pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow key step (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow key alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path planning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near to far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside to outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engrave the selection only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, the selected shape will be processed individually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep drawing with the same tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep program logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShapeMenu</name>
    <message>
        <source>S&amp;hape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U&amp;nite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract the &amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract the &amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intersect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close Open Outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Split Into Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Offset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Array...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Material Test...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartCutoutDialog</name>
    <message>
        <source>Smart cutout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cut-out picture could not be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The background could not be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color tolerance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI automatic cutout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in to have the background removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartFill</name>
    <message>
        <source>Please connect the camera first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a template first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected area is out of range!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected area does not contain the complete filled shape!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please take a photo first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filling service found no workpieces like the sample. Check the network connection and the framed sample, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching result error. Please ensure adequate lighting and maintain a distance between different objects!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object not found in the template, please check the selection position!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match failed, please check if the background color is too similar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have added a graphic, select it directly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Fill in progress, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 1: Put the workpieces on the bed and take a photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2: Place the design on one of the workpieces in the photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 3: Select the sample material and fill it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupCutDialog</name>
    <message>
        <source>Re-cut missed places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The re-cut program is ready. Leave the work in place and start it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver reports the places it may not have cut through…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TraceImageDialog</name>
    <message>
        <source>Trace Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise ignore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TracePreviewDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserFirmwareFlasher</name>
    <message>
        <source>File upload failed: %1</source>
        <translation>File upload failed: %1</translation>
    </message>
    <message>
        <source>Only networked engravers are supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get the device information: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not get the device information, error code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device has no address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera settings file could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera settings file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera calibration data has not been uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP file could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload answer is not valid JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload answer has the wrong form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload answer has no address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while reporting the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reporting the file failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus settings file could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus settings file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus file could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus file could not be reported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserInfraredCalibration</name>
    <message>
        <source>Autofocus Data Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the correct thickness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver must be ready with its lid closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration parameters are incorrect. Please recalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online focus failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Focus</source>
        <translation type="unfinished">Online Focus</translation>
    </message>
    <message>
        <source>Distance Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the board of each thickness under the laser head in turn and calibrate it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished">Next</translation>
    </message>
    <message>
        <source>Move the Z axis on the engraver&apos;s screen until the focusing bar engraves sharpest, then apply the compensation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the corrected parameters to the engraver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserQ7ProFocusCalib</name>
    <message>
        <source>Autofocus failed, error code is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an exposure from 1 to 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current ambient light is too strong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light strip shutdown failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No spot detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofocus data read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image correction error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual calculation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autofocus calibration parameter error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please calibrate every thickness first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration file generated successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration height error is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please adjust the focusing effect by moving along the Z-axis on the machine screen, together with the multi-level focusing bar!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to retrieve the Z-axis value after focusing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance compensation successful, please click &quot;Next&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance compensation failed (Code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please run the online focus first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the engraver&apos;s own services did not answer in time. Switch it off and on, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the head did not reach its place. Check that nothing blocks it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the camera&apos;s exposure could not be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no focus spot was seen. Check that the board lies under the head and the lid is shut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the camera took no photo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lid is open. Close it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a limit switch was hit; the head&apos;s position may be lost. Home the engraver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the engraver was reset while moving; the head&apos;s position may be lost. Home the engraver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown error (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s camera did not take the photo. Check that the engraver is connected, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This board is not one of the calibration&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the board&apos;s thickness in millimetres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect the engraver over the network first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s connection is not ready yet. Wait a moment, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s photo could not be read. Check that nothing covers its camera, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo could not be kept on this computer (%1). Check the free disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus data is missing on this computer. Start the repair again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus data on this computer could not be read. Start the repair again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focusing is still running; please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The engraver&apos;s Z position could not be read. Try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgApplication</name>
    <message>
        <source>%1 could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name may not contain / or ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of that name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vektan exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user interface could not be loaded. Please reinstall the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basswood boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drawing has more colours than an import makes layers: %1 of them went to the layer of the nearest colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgApplicationMaterials</name>
    <message>
        <source>The code on the bed is not a material code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No material is known for the code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material service sent an unreadable answer for the code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material service did not answer in time for the code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The material for the code %1 could not be fetched: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgCameraArgumentSetting</name>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most five plates can be kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a plate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plate exists already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import parameters. Please check the file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration parameters imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration parameters exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material thickness ranges (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thickness range overlaps, please re-enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished">Calibrate</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from Engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New plate name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record is not calibrated yet: calibrate its lens and its alignment first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera calibration (*.txt *.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write complete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing failed: please check that the calibration parameters have passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware injection failed, please check whether the printer is connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the calibration from the engraver failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration was read from the engraver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgCameraCalibrationDlg</name>
    <message>
        <source>Camera Calibration (Firmware)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration card was not found in photo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens calibration done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens calibration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished">Exposure</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to Engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the calibration to the engraver failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the calibration back from the engraver failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calibration is stored on the engraver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates were not clicked in order, please reset the coordinates and click again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alignment could not be computed, please take the photo again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera calibration complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Calibration Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engrave the pattern, take its photo, then double-click its four marks in order: 1 top left, 2 top right, 3 bottom right, 4 bottom left. A right click takes the last mark back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engrave Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks: %1 of 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pdf (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgCameraControl</name>
    <message>
        <source>Camera connection failed: please choose a camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera failed to load. This might be due to insufficient permissions. Please check that the program may use the camera and that no other program holds it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the camera first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please connect the camera and the device for use!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished">Connected</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain the photo, please refer to the camera calibration guide and recalibrate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgCloudUploader</name>
    <message>
        <source>Uploading cloud file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The total size of the project file and G-code exceeds the limit (50 MB). Current total: %1, project: %2, G-code: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file does not exist or its size is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network request failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name already exists,please change the file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud file upload failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file to upload cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to make a thumbnail of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thumbnail could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thumbnail&apos;s temporary file could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thumbnail file cannot be opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while uploading the thumbnail: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail uploaded, address: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail upload failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code upload failed: there is no design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The G-code could not be generated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code generation failed: the G-code is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code upload failed: the temporary G-code file could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code upload failed: not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code upload failed: the G-code file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while uploading the G-code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code uploaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-code upload failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while saving to the cloud: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud&apos;s answer to the save could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to the cloud failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while recording the recent file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cloud&apos;s answer for the recent file could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording the recent file failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent file recorded, file id: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving to the cloud failed: a file address is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not logged in: the design cannot be saved to the cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not logged in: the recent file cannot be recorded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgEditNode</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgPreviewArray</name>
    <message>
        <source>Line engraving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VgUser</name>
    <message>
        <source>Not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error while getting the account: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account information could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting the account failed: %1 - %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebCommon</name>
    <message>
        <source>User is not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error. Please try again later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response data parsing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect operation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is not logged in, please log in first and try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File processing failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading the material picture to the cloud failed</source>
        <translation>Uploading the material picture to the cloud failed</translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to obtain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User information is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create user directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some images failed to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File upload failed: %1</source>
        <translation type="unfinished">File upload failed: %1</translation>
    </message>
    <message>
        <source>The file was uploaded but the server gave no address for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image library&apos;s answer could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be added to the library: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network request failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting, please wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved, but the list could not be refreshed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image id is not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local file could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be imported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize or restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomToolBar</name>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last file was not saved. Do you wish to recover it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image added successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the file…</source>
        <translation>Downloading the file…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
