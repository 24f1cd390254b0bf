/*
 * The camera hook has an empty body and ignores its argument.
 */
#include "framework/TutorialManager.h"

void TutorialManager::OnSetupCamera(engine::Camera*) {}
