#include "Core/Shell/FrameTiming.h"

double WorldTime = 0.0;
double FPS = 0.0;
double FPS_AVG = 0.0;
float FPS_ANIMATION_FACTOR = 0.0f;
float FRAME_REFERENCE_FRAMES = 0.0f;
int REFERENCE_FRAME_STEP = 0;
int RENDERED_FRAME = 0;
