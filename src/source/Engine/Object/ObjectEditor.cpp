#include "Engine/Object/ObjectEditor.h"

int EditFlag = 0;
