/*
 * Supplies an empty Init, so calling it changes nothing in the player.
 */
#include "framework/AudioAssistant.h"

void AudioAssistant::Init() {}
