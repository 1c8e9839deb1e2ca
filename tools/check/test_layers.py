import unittest
from pathlib import Path

from layers import faults_in


class LayerCheckTest(unittest.TestCase):
    def test_lines(self):
        cases = [
            ("game/A.cpp", '#include "sdk/B.h"', False),
            ("game/A.cpp", '#include "local/B.h"', True),
            ("local/A.cpp", "# include <sdk/B.h>", True),
            ("engine/A.cpp", '#include "../game/B.h"', True),
            ("platform/A.cpp", "#include <curl/curl.h>", False),
            ("platform/A.h", "#include <curl/curl.h>", True),
            ("engine/A.h", "#include <glm/glm.hpp>", False),
            ("engine/A.h", "class Match3Camera;", True),
            ("stray/A.h", "", True),
            ("game/events/A.cpp", '#include "game/store/B.h"', True),
            ("game/store/A.cpp", '#include "game/events/B.h"', False),
            ("game/events/offmap/A.cpp", '#include "game/store/B.h"', False),
            ("game/ui/A.cpp", '#include "game/events/B.h"', True),
            ("game/ui/A.cpp", '#include "game/tutorials/B.h"', True),
            ("game/save/A.h", '#include "game/store/B.h"', True),
            ("game/match3/A.cpp", '#include "game/map/B.h"', True),
            ("game/map/A.cpp", '#include "game/ui/hud/layout/B.h"', False),
            ("game/events/A.cpp", '#include "game/ui/B.h"', False),
        ]
        for path, line, is_fault in cases:
            with self.subTest(path=path, line=line):
                self.assertEqual(bool(list(faults_in(Path(path), line))), is_fault)


if __name__ == "__main__":
    unittest.main()
