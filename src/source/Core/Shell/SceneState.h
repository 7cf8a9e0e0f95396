#pragma once
// Which scene runs: 1 intro, 2 login, 3 loading (one transitional frame),
// 4 character selection, 5 world; 0 before the first scene.

extern int SceneFlag;
