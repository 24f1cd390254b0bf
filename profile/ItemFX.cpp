/*
 * The camera hook has an empty body, so calling it changes nothing.
 */
#include "profile/ItemFX.h"

void ItemFX::OnSetupCamera(engine::Camera*) {}
