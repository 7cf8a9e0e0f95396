#include "Network/Packets/ServerEvent.h"

int EnableEvent = 0;
