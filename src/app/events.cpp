#include "app/event_id.h"
