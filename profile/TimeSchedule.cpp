/*
 * Init has an empty body, so calling it changes nothing.
 */
#include "profile/TimeSchedule.h"

void TimeSchedule::Init() {}
