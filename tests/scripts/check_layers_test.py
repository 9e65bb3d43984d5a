#!/usr/bin/env python3
"""The layer check reports each kind of upward reach in a small planted tree, and nothing else: an
upward include, a cycle between two service folders of one rank, a lower rank reaching a higher one
(a room of the engravers reaching the connections, the shell reaching the application beside it),
the application fetched by any cast and the registry looked up below it, and a folder of no layer."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
import check_layers  # noqa: E402

FIXTURE = os.path.join(HERE, "..", "data", "layers")


class LayerCheckTest(unittest.TestCase):
    def test_reports_every_planted_fault_and_only_those(self):
        self.assertEqual(check_layers.check(FIXTURE), [
            "app/shell/Log.cpp:2: shell layer includes app/Application.h of the higher application layer",
            "canvas/Item.cpp:3: fetches the application object; hand the peer in or signal upward",
            "cloud/Account.cpp:1: cloud/ includes device/Link.h; device/ is not of a lower rank of the services layer",
            "device/Link.cpp:2: device/ includes cloud/Account.h; cloud/ is not of a lower rank of the services layer",
            "device/extra/: holds sources but has no place in the layer order; rank it in check_layers.py",
            "device/serial/Port.cpp:2: device/serial/ includes device/Link.h; device/ is not of a lower rank of the services layer",
            "document/Lookup.cpp:3: fetches the application object; hand the peer in or signal upward",
            "gcode/Writer.cpp:3: looks a peer up in the service registry; have its owner hand it in",
            "geometry/Planted.cpp:2: geometry layer includes canvas/Item.h of the higher canvas layer",
            "net/Client.cpp:3: looks a peer up in the service registry; have its owner hand it in",
            "net/Peer.cpp:2: net/ includes device/Link.h; device/ is not of a lower rank of the services layer",
            "plugins/: holds sources but has no place in the layer order; rank it in check_layers.py",
            "source/vx/Vision.cpp:2: the vision libraries include nothing of the program (geometry/Fine.h)",
            "source/vx/Vision.cpp:3: the vision libraries use no Qt (QImage)",
        ])

    def test_application_files_sit_above_everything(self):
        self.assertEqual(check_layers.layer_of("app/VgApplicationJobs.cpp"), "application")
        self.assertEqual(check_layers.layer_of("app/main.cpp"), "application")
        self.assertEqual(check_layers.layer_of("app/shell/Logger.h"), "shell")
        self.assertEqual(check_layers.layer_of("vg_av/mxav/Player.h"), "services")
        self.assertEqual(check_layers.folder_of("device/serial/SerialLink.h"), "device/serial")
        self.assertEqual(check_layers.folder_of("device/Device.h"), "device")


    def test_the_program_fails_on_a_fault_and_passes_downward_includes(self):
        script = os.path.join(HERE, "..", "..", "scripts", "check_layers.py")
        self.assertEqual(subprocess.run([sys.executable, script, FIXTURE], capture_output=True).returncode, 1)
        with tempfile.TemporaryDirectory() as root:
            files = {
                "app/shell/Log.h": "",
                "app/shell/Registry.h": "ServiceMap& serviceRegistry();\n",
                "gcode/Program.h": '#include "app/shell/Log.h"\n',
                "device/Link.cpp": '#include "gcode/Program.h"\n',
                "firmware/Update.cpp": '#include "device/Link.h"\n#include "gcode/Program.h"\n',
                "device/Link.h": "",
                "app/Main.cpp": '#include "firmware/Update.h"\nvoid f() { findService<Device>(serviceRegistry()); }\n',
                "firmware/Update.h": "",
            }
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            done = subprocess.run([sys.executable, script, root], capture_output=True, text=True)
            self.assertEqual(done.returncode, 0, done.stdout)


if __name__ == "__main__":
    unittest.main()
